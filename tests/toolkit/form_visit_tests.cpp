// A form topic's visit: the order of form pass, check and action bar, and the wait after a
// refused check.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/console.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/form_visit.h"

namespace {
using testing_support::VirtualPc;

TEST(RunFormVisit, PassesUntilTheFormIsQuitOrTheActionBarLeaves) {
    struct Case {
        std::string_view edits;  // each form pass: 'y' ended with Enter, 'n' quit
        std::string_view checks; // each check: 'y' passed, 'n' refused
        std::string_view ends;   // each action bar: 'c' back to the fields, 'l' leave
        std::string_view calls;  // E form pass, C check, A action bar
    };
    const Case cases[] = {
        {"n", "", "", "E"},     {"yn", "n", "", "ECE"},         {"yyyn", "nyy", "cc", "ECECAECAE"},
        {"y", "y", "l", "ECA"}, {"yyy", "nny", "l", "ECECECA"},
    };
    for (const Case& c : cases) {
        // One key for the prompt of each refused check, then one that must be left waiting.
        std::string keys;
        for (const char check : c.checks) {
            keys += check == 'n' ? "\"k\" " : "";
        }
        VirtualPc pc(keys + "\"z\"");
        std::string calls;
        std::size_t edit = 0;
        std::size_t check = 0;
        std::size_t end = 0;
        toolkit::RunFormVisit(
            [&] {
                calls += 'E';
                return c.edits.at(edit++) == 'y';
            },
            [&] {
                calls += 'C';
                return c.checks.at(check++) == 'y';
            },
            {52, "Press any key to continue..."},
            [&] {
                calls += 'A';
                return c.ends.at(end++) == 'l' ? toolkit::ActionEnd::Leave
                                               : toolkit::ActionEnd::Corrections;
            });
        EXPECT_EQ(calls, c.calls) << c.calls;
        EXPECT_EQ(platform::console::ReadKey(), 'z') << c.calls << ": a prompt took a key too many";
    }
}

TEST(RunFormVisit, ARefusedCheckWaitsWithItsPromptInYellowOnRow25) {
    VirtualPc pc(R"(screen waiting "k")");
    int passes = 0;
    toolkit::RunFormVisit([&] { return ++passes == 1; }, [] { return false; },
                          {51, "Press Any Key To Continue..."},
                          [] { return toolkit::ActionEnd::Leave; });
    EXPECT_EQ(passes, 2);
    const std::string waiting = pc.Host().Screens().at("waiting");
    EXPECT_EQ(testing_support::DumpCellRow(waiting, 25).substr(50, 28),
              "Press Any Key To Continue...");
    EXPECT_EQ(testing_support::DumpAttr(waiting, 51, 25), 0x0E);
    EXPECT_EQ(pc.TextAt(51, 25, 28), std::string(28, ' ')) << "the prompt goes with the key";
}

} // namespace
