// The system editor: the prompt for the number of equations, the edit mode's layout, moving
// through the grid with wrap-around, storing and refusing typed values, and leaving it.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"
#include "support/virtual_pc.h"
#include "topics/linear/editor.h"
#include "topics/linear/grid.h"

namespace {
using testing_support::VirtualPc;
using namespace topics::linear;

constexpr int White = 0x0F;
constexpr int Highlight = 0x7A;
constexpr int LightMagenta = 0x0D;
constexpr int BeepHz = 430;

TEST(AskEquationCount, TakesADigitTwoToSevenAtOnceAndBeepsAtEverythingElse) {
    struct Case {
        const char* keys;
        int count;
        int beeps;
    };
    const Case cases[] = {
        {"\"5\"", 5, 0},
        {"\"2\"", 2, 0},
        {"\"7\"", 7, 0},
        {"\"8\" \"0\" \"1\" \"5\"", 5, 3},
        {"\"x\" <Space> <Enter> \"3\"", 3, 3},
        {"<Up> \"4\"", 4, 2}, // an extended key is two codes: 0, then 72 ("H")
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        EXPECT_EQ(AskEquationCount(25, 15), c.count) << c.keys;
        EXPECT_EQ(pc.Host().Tones().size(), static_cast<std::size_t>(c.beeps)) << c.keys;
        EXPECT_EQ(pc.TextAt(25, 15, 30),
                  "Number of Equations (2..7) [" + std::to_string(c.count) + "]")
            << c.keys;
        EXPECT_EQ(pc.AttrAt(25, 15), LightMagenta);
        EXPECT_EQ(pc.AttrAt(53, 15), 0x02) << "the answer is echoed green";
    }
    // A refused character stays in the brackets until the next one.
    VirtualPc pc("\"9\" screen refused <Left> wait 500 screen arrow \"6\"");
    EXPECT_EQ(AskEquationCount(1, 24), 6);
    const auto& screens = pc.Host().Screens();
    EXPECT_EQ(testing_support::DumpCellRow(screens.at("refused"), 24).substr(0, 30),
              "Number of Equations (2..7) [9]");
    EXPECT_EQ(testing_support::DumpCellRow(screens.at("arrow"), 24).substr(0, 30),
              "Number of Equations (2..7) [K]");
}

// A system of N equations in edit mode after the keys of script (which must end the edit).
struct Edited {
    VirtualPc pc;
    LinearSystem system;
    GridLayout grid;

    Edited(int n, const std::string& script) : pc(script), grid(LayoutFor(n)) {
        ResetSystem(system, n);
        EditSystem(system);
    }
    std::string Cell(int i, int j) const {
        return pc.TextAt(CellColumn(grid, j), CellRow(grid, i), 8);
    }
    int CellAttr(int i, int j) const {
        return pc.AttrAt(CellColumn(grid, j) + 7, CellRow(grid, i));
    }
    std::string Screen(const std::string& name) { return pc.Host().Screens().at(name); }
};

TEST(EditSystem, LayoutWhileEditing) {
    Edited e(2, "screen a <Right> <Right> screen b \"123\" <Left> <Right> screen c <Esc>");
    const std::string a = e.Screen("a");
    const std::string b = e.Screen("b");
    using testing_support::DumpAttr;
    using testing_support::DumpCellRow;
    EXPECT_EQ(DumpCellRow(a, 25).substr(0, 36), "Esc Menu  ??? Enter  ???? Next Field");
    EXPECT_EQ(DumpAttr(a, 1, 25), 0x0E);
    EXPECT_EQ(DumpAttr(a, 5, 25), 0x05);
    EXPECT_EQ(DumpAttr(a, 11, 25), 0x0E);
    EXPECT_EQ(DumpAttr(a, 22, 25), 0x0E);
    EXPECT_EQ(DumpAttr(a, 27, 25), 0x05);
    EXPECT_EQ(DumpCellRow(a, 16).substr(33, 11), "?Edit Mode?");
    // The label and the brackets of the field on the message row (18 for two equations).
    EXPECT_EQ(DumpCellRow(a, 18).substr(25, 29), "A[1,1] : [                  ]");
    EXPECT_EQ(DumpAttr(a, 26, 18), LightMagenta);
    EXPECT_EQ(DumpAttr(a, 54, 18), LightMagenta);
    EXPECT_EQ(DumpCellRow(b, 18).substr(25, 8), "  B[1] :");
    EXPECT_EQ(DumpAttr(b, CellColumn(e.grid, 3), 12), Highlight);
    EXPECT_EQ(DumpAttr(b, CellColumn(e.grid, 1), 12), White);
    // The entry text is shown in the field, black on light grey, before the edit starts; the
    // editor's own blank takes its first cell.
    const std::string c = e.Screen("c");
    EXPECT_EQ(DumpCellRow(c, 18).substr(35, 4), " 23 ");
    EXPECT_EQ(DumpAttr(c, 36, 18), 0x00);
    EXPECT_EQ(DumpAttr(c, 37, 18), 0x70);
    EXPECT_EQ(DumpAttr(c, 39, 18), 0x00);
    // Leaving: the title and the message row go, the last cell stays highlighted.
    EXPECT_EQ(e.pc.TextAt(25, 18, 40), std::string(40, ' '));
    EXPECT_EQ(static_cast<unsigned char>(e.pc.CharAt(35, 16)), 0xCD);
    EXPECT_EQ(e.CellAttr(1, 3), Highlight);
    EXPECT_TRUE(e.pc.Display().cursorHidden);
}

TEST(EditSystem, MovementKeysWrapInRowsAndColumns) {
    struct Case {
        const char* keys;
        int row;
        int column;
    };
    // Three equations: rows 1..3, columns 1..4 (4 is B); every case starts on (1, 1).
    const Case cases[] = {
        {"<Right>", 1, 2},
        {"<Left>", 1, 4},
        {"<Right> <Right> <Right> <Right>", 1, 1},
        {"<Up>", 3, 1},
        {"<Down>", 2, 1},
        {"<Down> <Down> <Down>", 1, 1},
        {"<Home>", 3, 4},
        {"<PgUp>", 3, 2},
        {"<End>", 2, 4},
        {"<PgDn>", 2, 2},
        {"<Home> <PgDn>", 1, 1}, // PgDn from (N, N+1) goes to (1, 1)
        {"<Enter> <Enter>", 1, 1},
        {"<F1> <Ins> <Enter>", 1, 1}, // other extended keys do not move
    };
    for (const Case& c : cases) {
        Edited e(3, std::string(c.keys) + " <Esc>");
        EXPECT_EQ(e.system.currentRow, c.row) << c.keys;
        EXPECT_EQ(e.system.currentColumn, c.column) << c.keys;
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 4; ++j) {
                EXPECT_EQ(e.CellAttr(i, j), i == c.row && j == c.column ? Highlight : White)
                    << c.keys << " " << i << "," << j;
            }
        }
    }
}

TEST(EditSystem, TypedValuesAreStoredAndShown) {
    Edited e(2, R"("2.5" <Right> "-1E-3" <Right> "12345678" <PgDn> "0.7" <Enter> <Down>
                   <Down> <Esc>)");
    const Matrix& m = e.system.augmentedMatrix;
    EXPECT_EQ(m.At(1, 1), 2.5f);
    EXPECT_EQ(m.At(1, 2), -1E-3f);
    EXPECT_EQ(m.At(1, 3), 12345678.0f);
    EXPECT_EQ(m.At(2, 1), 0.7f);
    EXPECT_EQ(e.system.EntryText(1, 2), "-1E-3");
    EXPECT_EQ(e.system.EntryText(2, 2), "0");
    EXPECT_EQ(e.Cell(1, 1), "     2.5");
    EXPECT_EQ(e.Cell(1, 2), "  -0.001");
    EXPECT_EQ(e.Cell(1, 3), "12345678");
    EXPECT_EQ(e.Cell(2, 1), "     0.7");
    // Enter stayed on (2, 1); two Downs wrapped back to it.
    EXPECT_EQ(e.system.currentRow, 2);
    EXPECT_EQ(e.system.currentColumn, 1);
}

TEST(EditSystem, EmptyFieldKeepsTheValue) {
    Edited e(2, R"("4" <Enter> <Enter> screen kept <Right> <Left> screen back <Esc>)");
    EXPECT_EQ(e.system.augmentedMatrix.At(1, 1), 4.0f);
    EXPECT_EQ(e.system.EntryText(1, 1), "4");
    EXPECT_EQ(e.Cell(1, 1), "       4");
    EXPECT_EQ(e.system.currentColumn, 1);
    EXPECT_EQ(testing_support::DumpCellRow(e.Screen("back"), 18).substr(36, 1), " ");
}

TEST(EditSystem, InvalidInputStoresZeroAndKeepsTheText) {
    struct Case {
        const char* text;
        const char* leave;
    };
    // Not a number, or a number beyond the single range; the move key is refused too.
    const Case cases[] = {
        {"1.2.3", "<Enter>"}, {"1E40", "<Right>"}, {"-1E39", "<Down>"},
        {"+", "<Enter>"},     {"1e", "<PgDn>"},
    };
    for (const Case& c : cases) {
        Edited e(2, "\"7\" <Enter> \"" + std::string(c.text) + "\" " + c.leave +
                        " screen message wait 1000 screen later <Esc>");
        const std::string message = e.Screen("message");
        EXPECT_EQ(testing_support::DumpCellRow(message, 18).substr(59, 13), "Invalid Input")
            << c.text;
        EXPECT_EQ(testing_support::DumpAttr(message, 60, 18), 0x0C) << c.text;
        EXPECT_EQ(e.pc.Host().Tones(), std::vector<int>{BeepHz}) << c.text;
        EXPECT_EQ(testing_support::DumpCellRow(e.Screen("later"), 18).substr(59, 13),
                  std::string(13, ' '))
            << c.text << ": erased after a second";
        EXPECT_EQ(e.system.augmentedMatrix.At(1, 1), 0.0f) << c.text;
        EXPECT_EQ(e.system.EntryText(1, 1), c.text);
        EXPECT_EQ(e.Cell(1, 1), "       0") << c.text;
        EXPECT_EQ(e.system.currentRow, 1) << c.text;
        EXPECT_EQ(e.system.currentColumn, 1) << c.text;
        // Back on the cell, the field shows the refused text behind the editor's first cell.
        EXPECT_EQ(testing_support::DumpCellRow(e.Screen("later"), 18).substr(36, 4),
                  std::string(c.text).substr(1, 4) +
                      std::string(4 - std::string(c.text).substr(1, 4).size(), ' '))
            << c.text;
    }
}

TEST(EditSystem, EscDropsTheTextBeingTyped) {
    Edited e(2, R"("3" <Right> "9" <Esc>)");
    EXPECT_EQ(e.system.augmentedMatrix.At(1, 1), 3.0f);
    EXPECT_EQ(e.system.augmentedMatrix.At(1, 2), 0.0f);
    EXPECT_EQ(e.system.EntryText(1, 2), "0");
    EXPECT_EQ(e.Cell(1, 2), "       0");
    EXPECT_EQ(e.CellAttr(1, 2), Highlight);
}

} // namespace
