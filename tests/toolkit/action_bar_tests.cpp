// The action bar's loop over its table: which keys reach an action, what the bar shows for
// entries offered or not, and what the loop does with each step an action returns.
#include <gtest/gtest.h>

#include <string>

#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/action_bar.h"
#include "toolkit/screen.h"

namespace {
using testing_support::CellsAt;
using testing_support::DumpAttr;
using testing_support::RowFrom;
using testing_support::VirtualPc;
using toolkit::ActionEnd;
using toolkit::ActionStep;

constexpr int KeyAttr = 0x0E;
constexpr int LabelAttr = 0x05;

TEST(ActionBar, OnlyTheKeysOfOfferedEntriesReachAnAction) {
    // Alt-P is on the table but not offered; "#" is the character whose code is Alt-H's scan
    // code; Enter and the other keys are on no entry.
    VirtualPc pc(R"(<Alt-P> "#" <Enter> <Alt-X> <Up> <Alt-R> <Alt-H> <Esc>)");
    std::string ran;
    const auto record = [&ran](char name, ActionStep step) {
        return [&ran, name, step] {
            ran += name;
            return step;
        };
    };
    const toolkit::BarAction actions[] = {
        {"Esc", "Exit", record('E', ActionStep::Leave)},
        {"Alt-H", "Help", record('H', ActionStep::Stay)},
        {"Alt-P", "Plot", record('P', ActionStep::Stay), false},
        {"Alt-R", "Run", record('R', ActionStep::Stay)},
    };
    EXPECT_EQ(toolkit::RunActionBar(actions), ActionEnd::Leave);
    EXPECT_EQ(ran, "RHE");
}

TEST(ActionBar, EntriesStandTwoBlanksApartAndOneNotOfferedKeepsItsPlace) {
    VirtualPc pc;
    toolkit::WriteAt(1, 25, 0, 7, std::string(79, '.'));
    const toolkit::BarAction actions[] = {
        {"Esc", "Exit", toolkit::BackToFields},
        {"Alt-P", "Plot", toolkit::BackToFields, false},
        {"Alt-R", "Find Root", toolkit::BackToFields},
    };
    toolkit::DrawActionBar(actions);
    const std::string dump = pc.Dump();
    EXPECT_EQ(CellsAt(dump, 1, 25, 8), "Esc Exit");
    EXPECT_EQ(CellsAt(dump, 9, 25, 14), std::string(14, ' '));
    EXPECT_EQ(CellsAt(dump, 23, 25, 15), "Alt-R Find Root");
    EXPECT_EQ(RowFrom(dump, 38, 25), "") << "the row is cleared beyond the bar";
    EXPECT_EQ(DumpAttr(dump, 1, 25), KeyAttr);
    EXPECT_EQ(DumpAttr(dump, 5, 25), LabelAttr);
    EXPECT_EQ(DumpAttr(dump, 11, 25), 0) << "the entry not offered leaves its cells cleared";
    EXPECT_EQ(DumpAttr(dump, 23, 25), KeyAttr);
    EXPECT_EQ(DumpAttr(dump, 29, 25), LabelAttr);
}

TEST(ActionBar, EachStepOfAnActionDoesWhatItSays) {
    // Alt-S and Alt-D write over the bar; the screen taken before the next key shows whether
    // the loop drew the bar again. The last key ends the loop as its action says.
    struct Case {
        ActionStep last;
        ActionEnd end;
    };
    for (const Case c : {Case{ActionStep::Leave, ActionEnd::Leave},
                         Case{ActionStep::Corrections, ActionEnd::Corrections}}) {
        VirtualPc pc("<Alt-S> screen stayed <Alt-D> screen redrawn <Alt-E>");
        const auto overBar = [](ActionStep step) {
            return [step] {
                toolkit::WriteAt(1, 25, 0, 7, "########");
                return step;
            };
        };
        const toolkit::BarAction actions[] = {
            {"Alt-S", "Stay", overBar(ActionStep::Stay)},
            {"Alt-D", "Draw", overBar(ActionStep::DrawBar)},
            {"Alt-E", "End", [&c] { return c.last; }},
        };
        EXPECT_EQ(toolkit::RunActionBar(actions), c.end);
        EXPECT_EQ(CellsAt(pc.Host().Screens().at("stayed"), 1, 25, 14), "########ay  Al");
        EXPECT_EQ(CellsAt(pc.Host().Screens().at("redrawn"), 1, 25, 14), "Alt-S Stay  Al");
    }
}

} // namespace
