// The elimination on the grid: the pivot search and its strict comparison, the row switch
// cell by cell, normalising, eliminating, back substitution, the final prompt and the
// solutions box, a system without a unique solution, results beyond the single range, the
// speed keys and aborting.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "scenario.h"
#include "support/headless_run.h"
#include "support/virtual_pc.h"
#include "topics/linear/elimination.h"
#include "topics/linear/grid.h"

namespace {
using testing_support::CellsAt;
using testing_support::DumpAttr;
using testing_support::VirtualPc;
using namespace topics::linear;

constexpr int White = 0x0F;
constexpr int Highlight = 0x7A;
constexpr int LightMagenta = 0x0D;
constexpr int Yellow = 0x0E;

// Two equations: cells at columns 27, 36 and 47 of rows 12 and 14, messages on row 18.
constexpr int MessageRow2 = 18;

// SolveByElimination of the system given by its rows (A and B), with the keys of script.
struct Solved {
    VirtualPc pc;
    GridLayout grid;

    Solved(std::initializer_list<std::initializer_list<float>> rows, const std::string& script)
        : pc(script), grid(LayoutFor(static_cast<int>(rows.size()))) {
        Matrix m;
        int i = 1;
        for (const auto& row : rows) {
            int j = 1;
            for (const float value : row) {
                m.At(i, j++) = value;
            }
            ++i;
        }
        SolveByElimination(m, grid.equationCount, 1, 1);
    }
    const std::string& Screen(const std::string& name) { return pc.Host().Screens().at(name); }
    std::string Cell(int i, int j) const {
        return pc.TextAt(CellColumn(grid, j), CellRow(grid, i), 8);
    }
};

std::string CellIn(const std::string& dump, const GridLayout& g, int i, int j) {
    return CellsAt(dump, CellColumn(g, j), CellRow(g, i), 8);
}

std::string StepScreens(int last) { return linear_scenario::StepScreens("p", last); }

TEST(Elimination, SetUpAndThePivotShownExactly) {
    Solved s({{0.1f, 1, 1}, {0.05f, 1, 2}}, "screen first <Esc>");
    const std::string& first = s.Screen("first");
    EXPECT_EQ(CellsAt(first, 1, 25, 56),
              "Esc Menu  (0..9,+/-) Select Speed  Current Speed is : 5 ");
    const int colours[][2] = {{1, Yellow}, {5, 0x05}, {11, Yellow}, {22, 0x05}, {36, Yellow}};
    for (const auto& [col, attr] : colours) {
        EXPECT_EQ(DumpAttr(first, col, 25), attr) << col;
    }
    EXPECT_EQ(CellsAt(first, 29, 16, 22), "?Gaussian Elimination?");
    // The single nearest 0.1, converted exactly.
    EXPECT_EQ(CellsAt(first, 23, MessageRow2, 39), "Pivot : A[1,1] = 1.00000001490116E-0001");
    EXPECT_EQ(CellIn(first, s.grid, 1, 1), "     0.1");
    EXPECT_EQ(DumpAttr(first, CellColumn(s.grid, 1), 12), Highlight);
}

TEST(Elimination, ZeroRowSwitchedCellByCell) {
    // 0x + 1y = 1, 1x + 1y = 2: row 2 becomes the pivot row.
    Solved s({{0, 1, 1}, {1, 1, 2}}, StepScreens(24) + "screen prompt \"S\" screen box <Enter>");
    const GridLayout& g = s.grid;
    const std::string& p2 = s.Screen("p2");
    EXPECT_EQ(CellsAt(p2, 23, MessageRow2, 39), "Pivot : A[2,1] = 1.00000000000000E+0000");
    EXPECT_EQ(DumpAttr(p2, 23, MessageRow2), LightMagenta);
    EXPECT_EQ(DumpAttr(p2, 33, MessageRow2), White);
    EXPECT_EQ(DumpAttr(p2, 40, MessageRow2), 0x02);
    EXPECT_EQ(DumpAttr(p2, CellColumn(g, 1), 14), Highlight);
    EXPECT_EQ(CellsAt(p2, 58, 12, 1), "?") << "the pivot row's mark";
    EXPECT_EQ(DumpAttr(p2, 58, 12), 0x0A);
    EXPECT_EQ(CellsAt(p2, 65, 25, 14), "Press a key...");
    EXPECT_EQ(CellsAt(p2, 36, 25, 20), "Current Speed is : 0");

    EXPECT_EQ(CellsAt(s.Screen("p3"), 29, MessageRow2, 23), "Switching Rows 1 and 2 ");
    // Each column: row 1 takes row 2's value, then row 2 the saved one.
    const char* const after[][2][3] = {
        {{"       1", "       1", "       1"}, {"       1", "       1", "       2"}}, // p4
        {{"       1", "       1", "       1"}, {"       0", "       1", "       2"}}, // p5
        {{"       1", "       1", "       1"}, {"       0", "       1", "       2"}}, // p6
        {{"       1", "       1", "       1"}, {"       0", "       1", "       2"}}, // p7
        {{"       1", "       1", "       2"}, {"       0", "       1", "       2"}}, // p8
        {{"       1", "       1", "       2"}, {"       0", "       1", "       1"}}, // p9
    };
    const int highlighted[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {2, 3}};
    for (int p = 4; p <= 9; ++p) {
        const std::string& dump = s.Screen(std::string("p").append(std::to_string(p)));
        for (int i = 1; i <= 2; ++i) {
            for (int j = 1; j <= 3; ++j) {
                EXPECT_EQ(CellIn(dump, g, i, j), after[p - 4][i - 1][j - 1])
                    << "p" << p << " " << i << "," << j;
                const bool lit = highlighted[p - 4][0] == i && highlighted[p - 4][1] == j;
                EXPECT_EQ(DumpAttr(dump, CellColumn(g, j), CellRow(g, i)), lit ? Highlight : White)
                    << "p" << p << " " << i << "," << j;
            }
        }
    }
    EXPECT_EQ(CellsAt(s.Screen("p10"), 29, MessageRow2, 23), "Dividing Row 1 by Pivot");
    EXPECT_EQ(CellsAt(s.Screen("p14"), 32, MessageRow2, 16), "Triangularize...");
    // Step 2 marks row 2 too; back substitution removes the marks from the bottom up.
    EXPECT_EQ(CellsAt(s.Screen("p18"), 23, MessageRow2, 39),
              "Pivot : A[2,2] = 1.00000000000000E+0000");
    EXPECT_EQ(CellsAt(s.Screen("p18"), 58, 14, 1), "?");
    const std::string& p22 = s.Screen("p22");
    EXPECT_EQ(CellsAt(p22, 24, MessageRow2, 33), "Substituting and Eliminating B[1]");
    EXPECT_EQ(DumpAttr(p22, 55, MessageRow2), White);
    EXPECT_EQ(CellsAt(p22, 30, 16, 19), "?Back Substitution?");
    EXPECT_EQ(CellsAt(p22, 58, 14, 1), " ");
    EXPECT_EQ(CellsAt(p22, 58, 12, 1), "?");

    const std::string& prompt = s.Screen("prompt");
    EXPECT_EQ(CellsAt(prompt, 1, 25, 72),
              "Press S to view solution with higher precision, any other key to return ");
    EXPECT_EQ(DumpAttr(prompt, 1, 25), Yellow);
    EXPECT_EQ(CellsAt(prompt, 1, MessageRow2, 80), std::string(80, ' '));
    EXPECT_EQ(CellsAt(prompt, 58, 12, 1), " ");
    const char* const identity[2][3] = {{"       1", "       0", "       1"},
                                        {"       0", "       1", "       1"}};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(CellIn(prompt, g, i, j), identity[i - 1][j - 1]) << i << "," << j;
        }
    }

    const std::string& box = s.Screen("box");
    EXPECT_EQ(CellsAt(box, 29, 10, 23), "???????Solutions???????");
    EXPECT_EQ(DumpAttr(box, 29, 10), 0x0A);
    EXPECT_EQ(DumpAttr(box, 36, 10), White);
    EXPECT_EQ(CellsAt(box, 29, 11, 23), "?                     ?");
    EXPECT_EQ(CellsAt(box, 29, 12, 23), "1  1.000000000E+0000  ?");
    EXPECT_EQ(CellsAt(box, 29, 13, 23), "?                     ?");
    EXPECT_EQ(CellsAt(box, 29, 14, 23), "2  1.000000000E+0000  ?");
    EXPECT_EQ(CellsAt(box, 29, 16, 23), "???????????????????????");
    EXPECT_EQ(CellsAt(box, 1, 25, 27), "Press any key to return... ");
    EXPECT_EQ(DumpAttr(box, 1, 25), Yellow);
}

TEST(Elimination, SolutionsBoxHoldsOnlyItsLines) {
    // 3 x_i = i: thirds with digits in every place, also where a B cell lies under the box
    // (column 50 for two equations).
    const char* const lines[] = {
        "1  3.333333433E-0001", "2  6.666666865E-0001", "3  1.000000000E+0000",
        "4  1.333333373E+0000", "5  1.666666627E+0000", "6  2.000000000E+0000",
        "7  2.333333254E+0000",
    };
    for (int n = MinEquations; n <= MaxEquations; ++n) {
        VirtualPc pc(R"("9" wait 100000 "S" screen box <Enter>)");
        Matrix m;
        for (int i = 1; i <= n; ++i) {
            m.At(i, i) = 3;
            m.At(i, n + 1) = static_cast<float>(i);
        }
        SolveByElimination(m, n, 1, 1);
        const std::string& box = pc.Host().Screens().at("box");
        const GridLayout g = LayoutFor(n);
        for (int row = g.top + 1; row < g.bottom; ++row) {
            const int i = (row - g.top) / 2;
            const std::string inside = (row - g.top) % 2 == 0 ? std::string(lines[i - 1]) + "  "
                                                              : "?" + std::string(21, ' ');
            EXPECT_EQ(CellsAt(box, 29, row, 23), inside + "?") << n << " row " << row;
        }
    }
}

TEST(Elimination, EqualMagnitudesKeepTheUpperRow) {
    // 2x + y = 3, -2x + y = -1: no switch; x = 1, y = 1.
    Solved s({{2, 1, 3}, {-2, 1, -1}},
             StepScreens(3) + "\"9\" wait 100000 screen prompt \"s\" <Enter>");
    EXPECT_EQ(CellsAt(s.Screen("p2"), 23, MessageRow2, 39),
              "Pivot : A[1,1] = 2.00000000000000E+0000");
    EXPECT_EQ(DumpAttr(s.Screen("p2"), CellColumn(s.grid, 1), 14), Highlight);
    EXPECT_EQ(CellsAt(s.Screen("p3"), 29, MessageRow2, 23), "Dividing Row 1 by Pivot");
    EXPECT_EQ(CellsAt(s.Screen("prompt"), 47, 12, 8), "       1");
    EXPECT_EQ(CellsAt(s.Screen("prompt"), 47, 14, 8), "       1");
}

TEST(Elimination, NoUniqueSolution) {
    struct Case {
        const char* name;
        std::initializer_list<std::initializer_list<float>> rows;
        const char* row1; // the grid as the run stopped
        const char* row2;
    };
    const Case cases[] = {
        {"zero system",
         {{0, 0, 0}, {0, 0, 0}},
         "       0        0 ?        0",
         "       0        0 ?        0"},
        // x + y = 2, 2x + 2y = 4: the zero column shows only in step 2.
        {"singular in step 2",
         {{1, 1, 2}, {2, 2, 4}},
         "       1        1 ?        2",
         "       0        0 ?        0"},
    };
    for (const Case& c : cases) {
        Solved s(c.rows, "\"9\" wait 20000 screen singular <Enter>");
        const std::string& dump = s.Screen("singular");
        EXPECT_EQ(CellsAt(dump, 1, MessageRow2, 80),
                  std::string(15, ' ') + "No well defined solution, calculation terminated" +
                      std::string(17, ' '))
            << c.name;
        EXPECT_EQ(DumpAttr(dump, 16, MessageRow2), 0x8C) << c.name << ": blinking light red";
        EXPECT_EQ(CellsAt(dump, 1, 25, 80), "Press any key to return..." + std::string(54, ' '))
            << c.name;
        EXPECT_EQ(DumpAttr(dump, 1, 25), Yellow) << c.name;
        EXPECT_EQ(CellsAt(dump, 27, 12, 28), c.row1) << c.name;
        EXPECT_EQ(CellsAt(dump, 27, 14, 28), c.row2) << c.name;
        EXPECT_EQ(s.pc.Host().Tones(), std::vector<int>{430}) << c.name;
        EXPECT_EQ(s.pc.TextAt(1, 25, 80), std::string(80, ' ')) << c.name << ": key taken";
    }
}

TEST(Elimination, SpeedKeys) {
    // Each key is read in the pause after it is due; the digit follows in the next one.
    Solved s({{2, 1, 3}, {-2, 1, -1}},
             R"("+" screen plus "-" "-" screen minus "9" wait 100000 screen end "x")");
    EXPECT_EQ(CellsAt(s.Screen("plus"), 36, 25, 20), "Current Speed is : 6");
    EXPECT_EQ(CellsAt(s.Screen("minus"), 36, 25, 20), "Current Speed is : 4");
    EXPECT_EQ(DumpAttr(s.Screen("minus"), 55, 25), Yellow);
    EXPECT_EQ(CellsAt(s.Screen("end"), 1, 25, 9), "Press S t");

    // At 9 the remaining steps take no time: the run ends when the next key is due.
    VirtualPc quick(R"("9" "x")");
    Matrix m;
    m.At(1, 1) = 2;
    m.At(1, 2) = 1;
    m.At(2, 1) = -2;
    m.At(2, 2) = 1;
    SolveByElimination(m, 2, 1, 1);
    EXPECT_LE(quick.NowMs(), 1200);
}

TEST(Elimination, KeyOtherThanSReturnsWithoutTheBox) {
    for (const char* key : {"\"x\"", "<Enter>", "<Del>"}) { // Del's scan code is 83, "S"
        Solved s({{2, 1, 3}, {-2, 1, -1}}, std::string("\"9\" ") + key);
        EXPECT_EQ(s.pc.TextAt(36, 10, 9), "\xC4\xC4\xC4"
                                          "A2\xC4\xC4\xC4\xC4")
            << key;
        EXPECT_EQ(s.Cell(1, 3), "       1") << key;
        EXPECT_EQ(s.pc.TextAt(1, 25, 9), "Press S t") << key;
    }
}

TEST(Elimination, EscAborts) {
    // During a timed step at once; in step mode after the question, which takes the prompt's
    // place. The screen stays, with the prompt after an abort in step mode.
    struct Case {
        const char* keys;
        const char* message; // on row 18 from col
        int col;
        const char* pauseText; // row 25 from column 65 after the abort
    };
    const std::string prompt = "Press a key...  ";
    const Case cases[] = {
        {"wait 1500 <Esc>", "Pivot : A[1,1] = 2.00000000000000E+0000", 23, ""},
        {"\"0\" <Esc> screen ask \"y\"", "Pivot : A[1,1] = 2.00000000000000E+0000", 23,
         prompt.c_str()},
        // N goes on in step mode; the second Esc comes while B[1] is divided.
        {"\"0\" <Space> <Space> <Esc> screen ask \"n\" <Space> <Esc> \"Y\"",
         "Dividing Row 1 by Pivot", 29, prompt.c_str()},
    };
    for (const Case& c : cases) {
        Solved s({{2, 1, 3}, {-2, 1, -1}}, c.keys);
        EXPECT_TRUE(s.pc.Host().ScriptDone()) << c.keys;
        const std::string message(c.message);
        EXPECT_EQ(s.pc.TextAt(c.col, MessageRow2, static_cast<int>(message.size()) + 1),
                  message + " ")
            << c.keys;
        EXPECT_EQ(s.pc.TextAt(1, 25, 8), "Esc Menu") << c.keys;
        const std::string pauseText(c.pauseText);
        EXPECT_EQ(s.pc.TextAt(65, 25, 16), pauseText.empty() ? std::string(16, ' ') : pauseText)
            << c.keys;
        if (!pauseText.empty()) {
            EXPECT_EQ(CellsAt(s.Screen("ask"), 56, 25, 25),
                      std::string(9, ' ') + "Abort (Y/N)     ")
                << c.keys;
        }
    }
}

TEST(Elimination, ResultsBeyondTheSingleRangeShowInTheirCells) {
    // A tiny pivot: B[1] / 1E-30 overflows, and the infinity spreads to B[2].
    Solved s({{1e-30f, 1, 1e20f}, {1e-31f, 1, 1}},
             R"("9" wait 100000 screen end "S" screen box <Enter>)");
    const std::string& end = s.Screen("end");
    EXPECT_EQ(CellIn(end, s.grid, 1, 3), "     INF");
    EXPECT_EQ(CellIn(end, s.grid, 2, 3), "    -INF");
    EXPECT_EQ(CellIn(end, s.grid, 1, 1), "       1");
    EXPECT_EQ(CellIn(end, s.grid, 1, 2), "       0");
    EXPECT_EQ(CellIn(end, s.grid, 2, 2), "       1");
    EXPECT_EQ(CellsAt(end, 55, 12, 4), "  ? ") << "nothing beyond the cell";
    const std::string& box = s.Screen("box");
    EXPECT_EQ(CellsAt(box, 29, 12, 23), "1                INF  ?");
    EXPECT_EQ(CellsAt(box, 29, 14, 23), "2               -INF  ?");
}

} // namespace
