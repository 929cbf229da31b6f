// The grid of the system for every number of equations: frame, separator, labels, row
// numbers and cells where the layout puts them, and the title set into the bottom border.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/virtual_pc.h"
#include "topics/linear/editor.h"
#include "topics/linear/grid.h"

namespace {
using testing_support::VirtualPc;
using namespace topics::linear;

constexpr int Yellow = 0x0E;
constexpr int White = 0x0F;
constexpr int Highlight = 0x7A; // light green on light grey (a background keeps 3 bits)

// A plain char may be signed, so a box-drawing code such as 0xDA would read as -38 and never equal
// the int it is compared with. The cast keeps the codes in 0 to 255.
unsigned char Ch(const VirtualPc& pc, int col, int row) {
    return static_cast<unsigned char>(pc.CharAt(col, row));
}

TEST(Grid, GeometryAndDrawingForEveryCount) {
    struct Case {
        int n;
        int left, top, separator, right, bottom, messageRow;
        std::vector<int> cellColumns; // j = 1..N+1
    };
    // Written out as literals so that LayoutFor is checked against independent numbers. The
    // columns hang together: the first cell is at left + 3, A cells are 9 apart (8 wide and a
    // gap), the separator stands 9 after the last A cell, B 2 after the separator, and the right
    // border 10 after B. For two equations that gives 24, 27, 36, 45, 47, 57. The top row is 12 -
    // n and the bottom top + 2n + 2.
    const Case cases[] = {
        {2, 24, 10, 45, 57, 16, 18, {27, 36, 47}},
        {3, 19, 9, 49, 61, 17, 19, {22, 31, 40, 51}},
        {4, 15, 8, 54, 66, 18, 20, {18, 27, 36, 45, 56}},
        {5, 10, 7, 58, 70, 19, 21, {13, 22, 31, 40, 49, 60}},
        {6, 6, 6, 63, 75, 20, 22, {9, 18, 27, 36, 45, 54, 65}},
        {7, 1, 5, 67, 79, 21, 23, {4, 13, 22, 31, 40, 49, 58, 69}},
    };
    for (const Case& c : cases) {
        const GridLayout g = LayoutFor(c.n);
        EXPECT_EQ(g.left, c.left) << c.n;
        EXPECT_EQ(g.top, c.top) << c.n;
        EXPECT_EQ(g.separatorColumn, c.separator) << c.n;
        EXPECT_EQ(g.right, c.right) << c.n;
        EXPECT_EQ(g.bottom, c.bottom) << c.n;
        EXPECT_EQ(MessageRow(g), c.messageRow) << c.n;
        for (int i = 1; i <= c.n; ++i) {
            EXPECT_EQ(CellRow(g, i), c.top + 2 * i) << c.n;
        }

        // Constructed before ResetSystem, which draws without being handed the screen. A new one
        // for each count keeps a previous grid from spoiling the blank checks below.
        VirtualPc pc;
        LinearSystem system;
        ResetSystem(system, c.n);
        EXPECT_EQ(Ch(pc, c.left, c.top), 0xDA) << c.n;          // ┌
        EXPECT_EQ(Ch(pc, c.right, c.top), 0xBF) << c.n;         // ┐
        EXPECT_EQ(Ch(pc, c.left, c.bottom), 0xD4) << c.n;       // ╘
        EXPECT_EQ(Ch(pc, c.right, c.bottom), 0xBE) << c.n;      // ╛
        EXPECT_EQ(Ch(pc, c.left + 1, c.bottom), 0xCD) << c.n;   // ═
        EXPECT_EQ(Ch(pc, c.separator, c.top), 0xC2) << c.n;     // ┬
        EXPECT_EQ(Ch(pc, c.separator, c.top + 1), 0xB3) << c.n; // │
        EXPECT_EQ(Ch(pc, c.separator, c.bottom - 1), 0xB3) << c.n;
        EXPECT_EQ(Ch(pc, c.separator, c.bottom), 0xCF) << c.n; // ╧
        EXPECT_EQ(pc.AttrAt(c.separator, c.bottom), Yellow) << c.n;
        EXPECT_EQ(pc.AttrAt(c.left, c.top), Yellow) << c.n;
        // Nothing beside the frame, and no row above or below it.
        if (c.left > 1) {
            // Seven equations put the left border in column 1, which leaves nothing to its left to
            // compare.
            EXPECT_EQ(pc.TextAt(1, c.top, c.left - 1), std::string(c.left - 1, ' ')) << c.n;
        }
        EXPECT_EQ(pc.TextAt(c.right + 1, c.top + 2, 80 - c.right), std::string(80 - c.right, ' '))
            << c.n;
        EXPECT_EQ(pc.TextAt(1, c.top - 1, 80), std::string(80, ' ')) << c.n;
        EXPECT_EQ(pc.TextAt(1, c.bottom + 1, 80), std::string(80, ' ')) << c.n;

        for (int j = 1; j <= c.n + 1; ++j) {
            const int col = c.cellColumns[static_cast<std::size_t>(j - 1)];
            EXPECT_EQ(CellColumn(g, j), col) << c.n << " column " << j;
            const std::string label = j <= c.n ? std::string("A").append(std::to_string(j)) : "B";
            // Within the 8-wide cell the two-character A labels start at offset 3 and the single B
            // at offset 4: for two equations, A1 at column 30 and B at 51.
            const int labelCol = j <= c.n ? col + 3 : col + 4;
            EXPECT_EQ(pc.TextAt(labelCol, c.top, static_cast<int>(label.size())), label) << c.n;
            EXPECT_EQ(pc.AttrAt(labelCol, c.top), White) << c.n;
            for (int i = 1; i <= c.n; ++i) {
                EXPECT_EQ(pc.TextAt(col, c.top + 2 * i, 8), "       0") << c.n;
                // Offset 7 is where the right-aligned 0 stands.
                EXPECT_EQ(pc.AttrAt(col + 7, c.top + 2 * i), i == 1 && j == 1 ? Highlight : White)
                    << c.n << " cell " << i << "," << j;
            }
        }
        for (int i = 1; i <= c.n; ++i) {
            // The row number replaces the border character on equation rows, and one digit is
            // enough up to seven.
            EXPECT_EQ(pc.CharAt(c.left, c.top + 2 * i), '0' + i) << c.n;
            EXPECT_EQ(pc.AttrAt(c.left, c.top + 2 * i), White) << c.n;
            // For the last equation this is bottom - 1, still border and not the corner.
            EXPECT_EQ(Ch(pc, c.left, c.top + 2 * i + 1), 0xB3) << c.n;
        }
        EXPECT_EQ(system.currentRow, 1);
        EXPECT_EQ(system.currentColumn, 1);
    }
}

TEST(Grid, TitleCentredOnTheScreenInTheBottomBorder) {
    struct Case {
        int n;
        const char* title;
        int start; // (80 - length) div 2
    };
    const Case cases[] = {
        {2, "Edit Mode", 35},
        {2, "Gaussian Elimination", 30},
        {3, "Back Substitution", 31},
        {7, "Gaussian Elimination", 30},
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        const GridLayout g = LayoutFor(c.n);
        DrawGridFrame(g);
        // This title has 28 characters and covers columns 26 to 53, so the next call has to
        // restore border on both sides of the shorter one.
        SetGridTitle(g, "A much longer title than any");
        SetGridTitle(g, c.title);
        const int length = static_cast<int>(std::string(c.title).size());
        EXPECT_EQ(pc.TextAt(c.start, g.bottom, length), c.title);
        EXPECT_EQ(pc.AttrAt(c.start, g.bottom), 0x70) << "black on white";
        EXPECT_EQ(Ch(pc, c.start - 1, g.bottom), 0xB5);      // ╡
        EXPECT_EQ(Ch(pc, c.start + length, g.bottom), 0xC6); // ╞
        EXPECT_EQ(pc.AttrAt(c.start + length, g.bottom), Yellow);
        // The longer title is gone: border again on both sides.
        for (int col : {c.start - 2, c.start + length + 1}) {
            // The separator's foot can be the very next column: "Edit Mode" fills 35 to 43, its
            // right bracket is at 44, and 45 is the separator for two equations.
            EXPECT_EQ(Ch(pc, col, g.bottom), col == g.separatorColumn ? 0xCF : 0xCD) << col;
        }
        EXPECT_EQ(Ch(pc, g.left, g.bottom), 0xD4);
        EXPECT_EQ(Ch(pc, g.right, g.bottom), 0xBE);

        SetGridTitle(g, "");
        // The corners have characters of their own and stay outside the loop. The foot of the
        // separator must return even where a title lay over it, as "Gaussian Elimination" does in
        // columns 30 to 49 with two equations.
        for (int col = g.left + 1; col < g.right; ++col) {
            EXPECT_EQ(Ch(pc, col, g.bottom), col == g.separatorColumn ? 0xCF : 0xCD) << col;
            EXPECT_EQ(pc.AttrAt(col, g.bottom), Yellow) << col;
        }
    }
}

} // namespace
