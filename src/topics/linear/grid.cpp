// Drawing the grid: frame style 3 (single lines, a double bottom) in yellow, the separator
// before the B column, labels and row numbers in white on the border, cells of 8 columns.
#include "topics/linear/grid.h"

#include <string>

#include "platform/colours.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "topics/linear/cell_format.h"

namespace topics::linear {

namespace colours = platform::colours;

namespace {
constexpr int FrameStyle = 3;
// The range fits the largest grid: for 7 equations the frame spans rows 5 to 21 and the message
// row is 23.
constexpr int FirstGridRow = 5;
constexpr int LastGridRow = 23;
constexpr int BorderAttr = colours::Yellow;     // on black
constexpr unsigned char SeparatorTop = 0xC2;    // ┬
constexpr unsigned char SeparatorLine = 0xB3;   // │
constexpr unsigned char SeparatorBottom = 0xCF; // ╧
constexpr unsigned char BottomLine = 0xCD;      // ═
constexpr unsigned char TitleOpen = 0xB5;       // ╡
constexpr unsigned char TitleClose = 0xC6;      // ╞
} // namespace

// Keeps the grid centred near column 40 as it grows. For n = 3 this gives left 19, separator 49,
// right 61, top 9 and bottom 17. For n = 7 it spans columns 1 to 79; an eighth equation would push
// left to -3.
GridLayout LayoutFor(int equationCount) {
    const int n = equationCount;
    const int left = 32 - 4 * n - (n - 1) / 2;
    const int top = 12 - n;
    const int separatorColumn = left + 9 * n + 3;
    return {n, left, top, separatorColumn, separatorColumn + 12, top + 2 * (n + 1)};
}

int CellColumn(const GridLayout& grid, int j) {
    // The integer division is 0 for coefficients and 1 for j = N+1, which moves the B column 2
    // further, past the separator. With n = 3 and left 19, cells start at 22, 31 and 40, and B at
    // 51.
    return 9 * j + grid.left - 6 + 2 * (j / (grid.equationCount + 1));
}

// Equations take every second row, the first two below the top border and the last two above the
// bottom one.
int CellRow(const GridLayout& grid, int i) { return grid.top + 2 * i; }

int MessageRow(const GridLayout& grid) { return grid.bottom + 2; }

void DrawGridFrame(const GridLayout& grid) {
    // Clears the rows of the largest grid, not just this one's, since a smaller frame would leave
    // the edges of a larger one standing.
    for (int row = FirstGridRow; row <= LastGridRow; ++row) {
        toolkit::ClearLineFrom(1, row);
    }
    toolkit::DrawFrame(FrameStyle, grid.left, grid.top, grid.right, grid.bottom, BorderAttr);
    // The separator, the labels and the row numbers all overwrite border characters, so they have
    // to follow DrawFrame.
    toolkit::PutCharAttr(grid.separatorColumn, grid.top, BorderAttr, SeparatorTop);
    for (int row = grid.top + 1; row <= grid.bottom - 1; ++row) {
        toolkit::PutCharAttr(grid.separatorColumn, row, BorderAttr, SeparatorLine);
    }
    toolkit::PutCharAttr(grid.separatorColumn, grid.bottom, BorderAttr, SeparatorBottom);

    const int n = grid.equationCount;
    for (int j = 1; j <= n; ++j) {
        std::string label = "A";
        label += toolkit::FormatInt(j, 0);
        // The offset of 3 puts the two-character label in the middle of the 8-column cell.
        toolkit::WriteAt(CellColumn(grid, j) + 3, grid.top, colours::Black, colours::White, label);
    }
    toolkit::WriteAt(CellColumn(grid, n + 1) + 4, grid.top, colours::Black, colours::White, "B");
    for (int i = 1; i <= n; ++i) {
        toolkit::WriteAt(grid.left, CellRow(grid, i), colours::Black, colours::White,
                         toolkit::FormatInt(i, 0));
    }
}

void DrawCell(const GridLayout& grid, int i, int j, float value, bool highlighted) {
    // FormatCell returns exactly 8 characters, so each redraw replaces the old value without
    // clearing.
    toolkit::WriteAt(CellColumn(grid, j), CellRow(grid, i),
                     highlighted ? colours::White : colours::Black,
                     highlighted ? colours::LightGreen : colours::White, FormatCell(value));
}

void DrawSystemGrid(const GridLayout& grid, const Matrix& m) {
    DrawGridFrame(grid);
    for (int i = 1; i <= grid.equationCount; ++i) {
        for (int j = 1; j <= grid.equationCount + 1; ++j) {
            DrawCell(grid, i, j, m.At(i, j), false);
        }
    }
}

void SetGridTitle(const GridLayout& grid, std::string_view text) {
    // Wipes the previous title together with its end marks. This also erases the separator's foot,
    // which is therefore put back before an empty text returns.
    for (int col = grid.left + 1; col <= grid.right - 1; ++col) {
        toolkit::PutCharAttr(col, grid.bottom, BorderAttr, BottomLine);
    }
    toolkit::PutCharAttr(grid.separatorColumn, grid.bottom, BorderAttr, SeparatorBottom);
    if (text.empty()) {
        return;
    }
    const int length = static_cast<int>(text.size());
    // Centred on the 80-column screen: "Edit Mode" has 9 characters, so it starts at 35 with its
    // marks at 34 and 44. A longer title may cover the separator's foot, as "Gaussian Elimination"
    // does at column 49 for n = 3.
    const int start = (80 - length) / 2;
    toolkit::PutCharAttr(start - 1, grid.bottom, BorderAttr, TitleOpen);
    toolkit::PutCharAttr(start + length, grid.bottom, BorderAttr, TitleClose);
    toolkit::WriteAt(start, grid.bottom, colours::White, colours::Black, text);
}

} // namespace topics::linear
