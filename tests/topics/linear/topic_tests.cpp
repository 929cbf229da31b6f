// The topic through the real program: the title and the prompt, the select menu and its
// four actions, a system of seven equations typed and solved to the end, and solving twice.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"
#include "support/headless_run.h"

namespace {
using linear_scenario::StepScreens;
using linear_scenario::Visit;
using testing_support::CellsAt;
using testing_support::DumpAttr;

constexpr int Yellow = 0x0E;
constexpr int MenuHighlight = 0x1C;

// The text and attributes of a dump without its time line.
std::string Picture(const std::string& dump) { return dump.substr(dump.find("--- text")); }

// A grid row of seven equations as it shows from column 1: the row number, the seven
// coefficient cells, the separator, the B cell and the right border.
std::string SevenRow(int i, const std::vector<std::string>& cells) {
    std::string row = std::to_string(i) + "  ";
    for (std::size_t j = 0; j < cells.size(); ++j) {
        row += std::string(8 - cells[j].size(), ' ') + cells[j] + (j == 6 ? " ? " : " ");
    }
    return row + " ? ";
}

// Keys typing the texts of the system row by row in edit mode, starting on (1, 1): Right
// after each coefficient, PgDn after B (to the next row's first cell, from the last to (1, 1)).
std::string TypeSystem(const std::vector<std::vector<std::string>>& rows) {
    std::string keys;
    for (const auto& row : rows) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            keys += "\"" + row[j] + "\" " + (j + 1 < row.size() ? "<Right> " : "<PgDn> ");
        }
    }
    return keys;
}

TEST(LinearTopic, TitlePromptAndGrid) {
    const auto run = Visit(R"(screen prompt "9" "4" screen grid)");
    const std::string prompt = run.Dump("prompt");
    ASSERT_NE(prompt, "") << run.stderrText;
    EXPECT_EQ(CellsAt(prompt, 6, 1, 69), std::string(69, '?')) << "the solid frame";
    EXPECT_EQ(DumpAttr(prompt, 6, 1), 0x0A);
    EXPECT_EQ(CellsAt(prompt, 5, 2, 1), " ");
    EXPECT_EQ(CellsAt(prompt, 17, 2, 45), "SOLUTIONS  TO  SYSTEMS  OF  LINEAR  EQUATIONS");
    EXPECT_EQ(DumpAttr(prompt, 17, 2), 0x0F);
    EXPECT_EQ(CellsAt(prompt, 25, 15, 31), "Number of Equations (2..7) [ ] ");
    EXPECT_EQ(DumpAttr(prompt, 25, 15), 0x0D);

    const std::string grid = run.Dump("grid");
    EXPECT_EQ(CellsAt(grid, 25, 15, 29), std::string(29, ' ')) << "the prompt is gone";
    EXPECT_EQ(CellsAt(grid, 15, 8, 8), "??????A1");
    EXPECT_EQ(CellsAt(grid, 48, 8, 2), "A4");
    EXPECT_EQ(CellsAt(grid, 60, 8, 1), "B");
    EXPECT_EQ(CellsAt(grid, 18, 10, 8), "       0");
    EXPECT_EQ(DumpAttr(grid, 18, 10), 0x7A) << "cell (1, 1) highlighted";
    EXPECT_EQ(CellsAt(grid, 1, 25, 33), "Select :  Edit  Solve  New  Exit ");
    EXPECT_EQ(DumpAttr(grid, 1, 25), 0x0F);
    EXPECT_EQ(DumpAttr(grid, 11, 25), MenuHighlight);
    EXPECT_EQ(DumpAttr(grid, 17, 25), Yellow);
    EXPECT_EQ(CellsAt(grid, 1, 24, 20), "Return to edit mode ");
    EXPECT_EQ(DumpAttr(grid, 1, 24), Yellow);
}

TEST(LinearTopic, MenuActions) {
    // Exit asks at (65, 25): N stays in the topic, Y leaves it for the main menu.
    const auto quit = Visit(R"("3" <Left> <Enter> screen quit "n" screen stay <Enter> "y"
                               screen main)");
    EXPECT_EQ(CellsAt(quit.Dump("quit"), 65, 25, 11), "Quit (Y/N) ");
    EXPECT_EQ(DumpAttr(quit.Dump("quit"), 65, 25), 0x02);
    EXPECT_EQ(CellsAt(quit.Dump("stay"), 65, 25, 10), std::string(10, ' '));
    EXPECT_EQ(DumpAttr(quit.Dump("stay"), 29, 25), MenuHighlight) << "reopened on Exit";
    EXPECT_EQ(CellsAt(quit.Dump("stay"), 1, 24, 19), "Return to Main Menu");
    EXPECT_EQ(CellsAt(quit.Dump("main"), 35, 3, 9), "Calvantor");

    // New asks again at (1, 24) under the old grid and draws the new one on Edit.
    const auto fresh = Visit(R"("3" <Right> <Right> <Enter> screen asked "6" screen six)");
    const std::string asked = fresh.Dump("asked");
    EXPECT_EQ(CellsAt(asked, 1, 24, 31), "Number of Equations (2..7) [ ] ");
    EXPECT_EQ(CellsAt(asked, 19, 9, 1), "?") << "the old grid stays while asking";
    const std::string six = fresh.Dump("six");
    EXPECT_EQ(CellsAt(six, 6, 6, 1), "?");
    EXPECT_EQ(CellsAt(six, 75, 20, 1), "?");
    EXPECT_EQ(CellsAt(six, 9, 8, 8), "       0");
    EXPECT_EQ(DumpAttr(six, 11, 25), MenuHighlight);
    EXPECT_EQ(CellsAt(six, 1, 24, 20), "Return to edit mode ");
}

TEST(LinearTopic, SevenEquationsSolvedToTheEnd) {
    // x = (1, -2, 3, -4, 5, -6, 7), b = A x; five row switches on the way. The boxed digits
    // come from elimination_model.py beside this file, exact rationals rounded to 64 and then
    // 24 bits at every store; products rounded to single first would change all seven.
    const std::vector<std::vector<std::string>> rows = {
        {"-5", "9", "-7", "-1", "-6", "6", "5", "-71"},
        {"6", "3", "-3", "-6", "6", "-9", "3", "120"},
        {"4", "-9", "5", "-1", "-2", "9", "-6", "-65"},
        {"1", "-9", "-9", "-9", "8", "-9", "3", "143"},
        {"-3", "4", "-9", "7", "-2", "5", "6", "-64"},
        {"8", "-2", "2", "-2", "-2", "5", "0", "-14"},
        {"-9", "4", "8", "-6", "-4", "0", "-6", "-31"},
    };
    const auto run = Visit("\"7\" <Enter> " + TypeSystem(rows) +
                           R"(screen typed <Esc> <Right> <Enter> "9" wait 200000 screen solved
                              "s" screen box <Enter> screen menu)");
    const std::string typed = run.Dump("typed");
    ASSERT_NE(typed, "") << run.stderrText;
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(CellsAt(typed, 1, 5 + 2 * i, 80),
                  SevenRow(i, rows[static_cast<std::size_t>(i - 1)]))
            << i;
    }
    // The grid fills columns 1 to 79 and rows 5 to 21.
    EXPECT_EQ(CellsAt(typed, 1, 5, 8), "??????A1");
    EXPECT_EQ(CellsAt(typed, 61, 5, 2), "A7");
    EXPECT_EQ(CellsAt(typed, 73, 5, 1), "B");
    EXPECT_EQ(CellsAt(typed, 79, 5, 2), "? ");
    EXPECT_EQ(CellsAt(typed, 1, 21, 1), "?");
    EXPECT_EQ(CellsAt(typed, 79, 21, 2), "? ");
    EXPECT_EQ(CellsAt(typed, 1, 22, 80), std::string(80, ' '));

    const std::string solved = run.Dump("solved");
    const char* const cells[] = {"1.000003", "-1.99999", "2.999992", "-3.99999",
                                 "4.999994", "      -6", "6.999988"};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(CellsAt(solved, 69, 5 + 2 * i, 8), cells[i - 1]) << i;
        EXPECT_EQ(CellsAt(solved, 4 + 9 * (i - 1), 5 + 2 * i, 8), "       1") << i;
    }
    EXPECT_EQ(CellsAt(solved, 1, 25, 7), "Press S");

    const std::string box = run.Dump("box");
    const char* const lines[] = {
        "1  1.000003099E+0000", "2 -1.999998212E+0000", "3  2.999992132E+0000",
        "4 -3.999998808E+0000", "5  4.999994755E+0000", "6 -6.000003338E+0000",
        "7  6.999988079E+0000",
    };
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(CellsAt(box, 29, 5 + 2 * i, 23), std::string(lines[i - 1]) + "  ?") << i;
        EXPECT_EQ(DumpAttr(box, 31, 5 + 2 * i), 0x0F) << i;
        EXPECT_EQ(CellsAt(box, 29, 6 + 2 * i, 23), "?" + std::string(21, ' ') + "?") << i;
    }
    EXPECT_EQ(CellsAt(box, 29, 5, 23), "???????Solutions???????");
    EXPECT_EQ(CellsAt(box, 29, 21, 23), std::string(23, '?'));
    EXPECT_EQ(CellsAt(box, 1, 25, 27), "Press any key to return... ");
    EXPECT_EQ(CellsAt(run.Dump("menu"), 1, 25, 9), "Select : ");
}

TEST(LinearTopic, SolvingTwiceShowsTheSameAnimationAndEditKeepsTheSystem) {
    const auto run = Visit("\"2\" <Enter> " + TypeSystem({{"0", "1", "1"}, {"1", "1", "2"}}) +
                           "<Esc> <Right> <Enter> " + StepScreens("a", 24) + "screen aEnd \"x\" " +
                           "<Enter> " + StepScreens("b", 24) + "screen bEnd \"x\" " +
                           "<Left> <Enter> screen edit <Right> <Enter> screen next");
    for (int p = 2; p <= 24; ++p) {
        const std::string a = run.Dump(std::string("a").append(std::to_string(p)));
        ASSERT_NE(a, "") << p;
        EXPECT_TRUE(Picture(a) == Picture(run.Dump(std::string("b").append(std::to_string(p)))))
            << "pause " << p;
    }
    EXPECT_TRUE(Picture(run.Dump("aEnd")) == Picture(run.Dump("bEnd")));
    EXPECT_EQ(CellsAt(run.Dump("aEnd"), 47, 12, 8), "       1");
    // The first pause of each run shows the system as typed.
    EXPECT_EQ(CellsAt(run.Dump("b2"), 27, 12, 28), "       0        1 ?        1");
    // Edit after the solves returns to the system as typed, on the cell last edited.
    const std::string edit = run.Dump("edit");
    EXPECT_EQ(CellsAt(edit, 27, 12, 28), "       0        1 ?        1");
    EXPECT_EQ(CellsAt(edit, 27, 14, 28), "       1        1 ?        2");
    EXPECT_EQ(DumpAttr(edit, 27, 12), 0x7A);
    EXPECT_EQ(DumpAttr(edit, 47, 14), 0x0F);
    EXPECT_EQ(CellsAt(edit, 34, 16, 11), "?Edit Mode?");
    // Enter on the empty field takes the cell's text again: "1", not a cleared "0".
    EXPECT_EQ(CellsAt(run.Dump("next"), 36, 12, 8), "       1");
}

} // namespace
