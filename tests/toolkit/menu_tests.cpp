// The bar menu: drawing, moving the highlight with wrap-around, ignored keys, descriptions.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/menu.h"

namespace {
using testing_support::VirtualPc;

// Text attributes hold the background in the high four bits and the foreground in the low four:
// 0x0F is white on black, 0x0E yellow on black, and 0x1C light red on blue. Only the highlighted
// item has a background other than black.
constexpr int Title = 0x0F;
constexpr int Item = 0x0E;
constexpr int Highlight = 0x1C;

// A row menu on line 25 with descriptions on line 23 starting at different columns.
toolkit::MenuTable RowMenu() {
    // Entry 0 holds the title and the choices count from 1, so the count given to DrawMenu and
    // RunMenu leaves the title out. The arguments are the label's column, row and text, then the
    // description's column, row and text.
    toolkit::MenuTable table;
    toolkit::SetMenuItem(table, 0, 1, 21, "Choose:", 0, 0, "");
    toolkit::SetMenuItem(table, 1, 2, 25, "Edit", 34, 23, "Change the numbers of the system");
    toolkit::SetMenuItem(table, 2, 12, 25, "Run", 13, 23, "Go");
    toolkit::SetMenuItem(table, 3, 22, 25, "Exit", 20, 23, "Back to the menu");
    return table;
}

// Row 25 gets 79 dots because an 80th would take the cursor past the last cell and scroll the
// screen. Cell (80, 25) therefore stays blank, which the check of row 25 has to allow for.
void FillRows(int first, int last) {
    platform::console::SetTextColour(7);
    for (int row = first; row <= last; ++row) {
        platform::console::MoveCursor(1, row);
        platform::console::Write(std::string(row == 25 ? 79 : 80, '.'));
    }
}

TEST(RunMenu, ArrowsMoveByItemNumberWithWrapAround) {
    struct Case {
        const char* keys;
        int count, current, chosen;
    };
    // Up and Left step back, Down and Right step on, and both ends wrap. The last case starts on 2
    // and goes 1, 3, 2, 1, so it passes the upper end once and still stops on 1.
    const Case cases[] = {
        {"<Enter>", 3, 1, 1},
        {"<Up> <Enter>", 3, 1, 3},
        {"<Left> <Enter>", 3, 1, 3},
        {"<Up> <Down> <Enter>", 3, 1, 1},
        {"<Down> <Down> <Enter>", 3, 2, 1},
        {"<Right> <Right> <Right> <Enter>", 3, 1, 1},
        {"<Left> <Left> <Enter>", 3, 3, 1},
        {"<Down> <Enter>", 3, 3, 1},
        {"<Up> <Up> <Up> <Up> <Enter>", 3, 2, 1},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        const toolkit::MenuTable table = RowMenu();
        // DrawMenu puts the items on the screen without a highlight; RunMenu adds the highlight
        // and moves it, so the two are called in this order with the same count and current item.
        toolkit::DrawMenu(table, c.count, c.current);
        EXPECT_EQ(toolkit::RunMenu(table, c.count, c.current), c.chosen) << c.keys;
        // The first cell of each label stands for the whole item. Checking all items shows that
        // the highlight was taken off every item it passed and is still on the chosen one after
        // the return.
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(pc.AttrAt(table[i].col, 25), i == c.chosen ? Highlight : Item)
                << c.keys << " item " << i;
        }
        // The script must be used up: a key left over would mean that RunMenu returned before
        // Enter.
        EXPECT_TRUE(pc.Host().ScriptDone()) << c.keys;
    }
}

// Many of these are extended keys, which arrive as 0 followed by a scan code. Both codes have to
// be taken together, or the scan code would be read as a key of its own.
TEST(RunMenu, OtherKeysDoNothingAndMakeNoSound) {
    VirtualPc pc(R"("x" "5" " " <Esc> <F1> <F10> <Tab> <Home> <End> <PgDn> <Backspace>)"
                 R"( <Alt-H> <Ctrl-M> <Ins> <Down> <Enter>)");
    const toolkit::MenuTable table = RowMenu();
    toolkit::DrawMenu(table, 3, 1);
    // Ctrl-M is code 13, which is Enter itself.
    EXPECT_EQ(toolkit::RunMenu(table, 3, 1), 1);
    EXPECT_TRUE(pc.Host().Tones().empty());
    EXPECT_EQ(pc.AttrAt(2, 25), Highlight);
    // The second call starts on item 1 again with the rest of the script: Ins is ignored, Down
    // moves to 2 and Enter chooses it.
    EXPECT_EQ(toolkit::RunMenu(table, 3, 1), 2);
    EXPECT_TRUE(pc.Host().ScriptDone());
}

TEST(RunMenu, OneItemMenuStaysOnItsItem) {
    VirtualPc pc("<Up> <Down> <Left> <Right> <Enter>");
    toolkit::MenuTable table;
    toolkit::SetMenuItem(table, 0, 0, 0, "", 0, 0, "");
    // With a single item both wrap-arounds lead back to item 1, so each arrow takes the highlight
    // and the description away and has to put them back in the same place.
    toolkit::SetMenuItem(table, 1, 30, 12, "Only", 30, 14, "The one choice");
    toolkit::DrawMenu(table, 1, 1);
    EXPECT_EQ(toolkit::RunMenu(table, 1, 1), 1);
    EXPECT_EQ(pc.AttrAt(30, 12), Highlight);
    EXPECT_EQ(pc.TextAt(30, 14, 14), "The one choice");
}

TEST(FillRowMenu, TitleAtColumnOneItemsAlongTheRowDescriptionsFromColumnOne) {
    VirtualPc pc;
    // The second item leaves out its description, which then counts as none.
    const toolkit::RowItem items[] = {{"Edit", 11, "Return to edit mode"}, {"Exit", 29}};
    toolkit::MenuTable table;
    toolkit::FillRowMenu(table, 25, "Select :", items, 24);
    toolkit::DrawMenu(table, 2, 1);
    EXPECT_EQ(pc.TextAt(1, 25, 8), "Select :");
    EXPECT_EQ(pc.TextAt(11, 25, 4), "Edit");
    EXPECT_EQ(pc.TextAt(29, 25, 4), "Exit");
    EXPECT_EQ(pc.TextAt(1, 24, 19), "Return to edit mode");
    // DrawMenu only writes. The first item's description stays because item 2 has nothing to put
    // over it; clearing an old description is RunMenu's part when the highlight moves.
    toolkit::DrawMenu(table, 2, 2);
    EXPECT_EQ(pc.TextAt(1, 24, 19), "Return to edit mode") << "Exit has no description";
}

// The actions record their runs, and the screen drawn before each menu whether it found the
// text screen.
std::string loopCalls;

// The loop takes plain function pointers, which cannot capture anything, so this function and the
// actions share their record through a variable at namespace scope.
void DrawScreenForLoop() {
    loopCalls += platform::Pc().display.mode == platform::Mode::Text ? 'T' : 'G';
}

TEST(RunMenuLoop, RunsTheChosenActionsBackInTextModeUntilExit) {
    // The loop starts on item 1. Down and Enter run action 2, Up and Enter go from 2 to action 1,
    // and two Downs and Enter reach Exit on 3. The "z" is there to show that nothing is read after
    // that.
    VirtualPc pc("<Down> <Enter> <Up> <Enter> <Down> <Down> <Enter> \"z\"");
    // Going into graphics and back leaves the graphics system initialised, which the second
    // action's SetMode relies on, while the loop itself still begins on the text screen.
    pc.EnterGraphics();
    platform::graph::RestoreTextMode();
    void (*const actions[])() = {
        [] { loopCalls += '1'; },
        [] {
            loopCalls += '2';
            platform::graph::SetMode(platform::graph::GetMode()); // leaves graphics on
        },
    };
    // There is one more item than there are actions: the last item has none and ends the loop.
    const toolkit::RowItem items[] = {{"One", 10}, {"Two", 20}, {"Exit", 30}};
    toolkit::MenuTable table;
    toolkit::FillRowMenu(table, 25, "Run :", items);
    loopCalls.clear();
    int current = 1;
    toolkit::RunMenuLoop(table, actions, current, DrawScreenForLoop);
    // The screen is drawn before each menu, three times here. The T after the 2 shows that text
    // mode was back before the drawing, although action 2 left graphics on.
    EXPECT_EQ(loopCalls, "T2T1T");
    EXPECT_EQ(current, 3);
    EXPECT_EQ(platform::console::ReadKey(), 'z');
}

TEST(DrawMenu, TitleItemsAndTheCurrentDescriptionWithoutHighlight) {
    VirtualPc pc;
    const toolkit::MenuTable table = RowMenu();
    toolkit::DrawMenu(table, 3, 3);
    EXPECT_EQ(pc.TextAt(1, 21, 7), "Choose:");
    EXPECT_EQ(pc.AttrAt(1, 21), Title);
    EXPECT_EQ(pc.TextAt(2, 25, 4), "Edit");
    EXPECT_EQ(pc.TextAt(12, 25, 3), "Run");
    EXPECT_EQ(pc.TextAt(22, 25, 4), "Exit");
    for (const int col : {2, 12, 22}) {
        EXPECT_EQ(pc.AttrAt(col, 25), Item) << col;
    }
    EXPECT_EQ(pc.TextAt(20, 23, 16), "Back to the menu");
    EXPECT_EQ(pc.AttrAt(20, 23), Item);
    // The current description takes columns 20 to 35, so the check starts at 36, inside the area
    // that item 1's description from column 34 would cover.
    EXPECT_EQ(pc.TextAt(36, 23, 30), std::string(30, ' ')); // only the current item's description
    EXPECT_EQ(platform::console::TextAttribute(), 0x02);
}

TEST(RunMenu, OldDescriptionIsClearedFromItsOwnColumn) {
    // From a description at column 34 to a shorter one at column 13, and on to column 20.
    VirtualPc pc("<Down> screen second <Down> screen third <Enter>");
    const toolkit::MenuTable table = RowMenu();
    toolkit::DrawMenu(table, 3, 1);
    EXPECT_EQ(toolkit::RunMenu(table, 3, 1), 3);
    // The first description starts at column 34, right of where "Go" is written, so clearing only
    // from the new column 13 or only over the new length would not do in general. The whole row is
    // compared: 12 blanks, 2 letters and 66 blanks make 80.
    const std::string second = testing_support::DumpCellRow(pc.Host().Screens().at("second"), 23);
    EXPECT_EQ(second, std::string(12, ' ') + "Go" + std::string(66, ' '));
    const std::string third = testing_support::DumpCellRow(pc.Host().Screens().at("third"), 23);
    EXPECT_EQ(third, std::string(19, ' ') + "Back to the menu" + std::string(45, ' '));
    EXPECT_EQ(testing_support::DumpAttr(pc.Host().Screens().at("second"), 12, 25), Highlight);
}

TEST(RunMenu, ItemsWithoutDescriptionNeverWriteOrClearOne) {
    VirtualPc pc("<Down> <Down> <Up> <Down> <Enter>");
    FillRows(1, 25);
    toolkit::MenuTable table;
    toolkit::SetMenuItem(table, 0, 0, 0, "", 0, 0, "");
    toolkit::SetMenuItem(table, 1, 1, 25, "One", 40, 22, "First");
    // A description column of 0 or a description row of 0 each means that there is no description,
    // even when a text is given. Items 2 and 3 try one of them each.
    toolkit::SetMenuItem(table, 2, 20, 25, "Two", 0, 23, "ZZZ");
    toolkit::SetMenuItem(table, 3, 40, 25, "Three", 5, 0, "YYY");
    toolkit::DrawMenu(table, 3, 1);
    EXPECT_EQ(toolkit::RunMenu(table, 3, 1), 3);
    for (int row = 1; row <= 25; ++row) {
        const std::string line = pc.TextAt(1, row, 80);
        EXPECT_EQ(line.find("ZZZ"), std::string::npos) << row;
        EXPECT_EQ(line.find("YYY"), std::string::npos) << row;
        // Rows 22 and 25 hold the description and the items and are checked on their own below;
        // every other row must keep its dots, row 23 included, although item 2 names it.
        if (row != 22 && row != 25) {
            EXPECT_EQ(line, std::string(80, '.')) << row;
        }
    }
    EXPECT_EQ(pc.TextAt(1, 22, 39), std::string(39, '.')); // cleared from column 40 only
    EXPECT_EQ(pc.TextAt(40, 22, 41), std::string(41, ' '));
    // The labels start at columns 1, 20 and 40, and the dots between them show that moving the
    // highlight rewrites the labels without touching their surroundings.
    EXPECT_EQ(pc.TextAt(1, 25, 80), "One" + std::string(16, '.') + "Two" + std::string(17, '.') +
                                        "Three" + std::string(35, '.') + ' ');
}

TEST(SetMenuItem, CutsLabelsTo21AndDescriptionsTo55) {
    VirtualPc pc("<Enter>");
    toolkit::MenuTable table;
    const std::string label = "Differential Equations"; // 22 characters
    const std::string description(60, 'd');
    toolkit::SetMenuItem(table, 1, 29, 13, label, 1, 25, description);
    EXPECT_EQ(table[1].label.View(), label.substr(0, 21));
    EXPECT_EQ(table[1].description.View(), description.substr(0, 55));
    toolkit::DrawMenu(table, 1, 1);
    EXPECT_EQ(toolkit::RunMenu(table, 1, 1), 1);
    // One cell more than the limit is read in each place, so the blank at the end shows that the
    // 22nd character of the label and the 56th of the description never reached the screen.
    EXPECT_EQ(pc.TextAt(29, 13, 22), label.substr(0, 21) + " ");
    EXPECT_EQ(pc.TextAt(1, 25, 56), std::string(55, 'd') + " ");
}

} // namespace
