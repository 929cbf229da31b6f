// The grid the system is shown in: a frame of N rows of coefficient cells with the B column
// behind a separator, its geometry for N = 2..7, its cells and the title in its bottom border.
#pragma once

#include <string_view>

#include "topics/linear/system.h"

namespace topics::linear {

// Screen columns and rows of the grid for N equations.
struct GridLayout {
    int equationCount;
    int left;
    int top;
    int separatorColumn; // between the A part and the B column
    int right;
    int bottom;
};

GridLayout LayoutFor(int equationCount); // 2..7
// First column of the 8-character cell of column j (1..N+1; N+1 is B).
int CellColumn(const GridLayout& grid, int j);
// Row of equation i (1..N); equation rows are separated by an empty row.
int CellRow(const GridLayout& grid, int i);
// The row under the grid for the editor's field and the elimination's messages.
int MessageRow(const GridLayout& grid);

// Clears rows 5..23 and draws the frame with its separator, the column labels and the row
// numbers; the cells are left blank.
void DrawGridFrame(const GridLayout& grid);
// FormatCell of value in cell (i, j): white on black, or light green on white when
// highlighted.
void DrawCell(const GridLayout& grid, int i, int j, float value, bool highlighted);
// The frame and every cell of m, none highlighted.
void DrawSystemGrid(const GridLayout& grid, const Matrix& m);
// Redraws the bottom border with text set into it between ╡ and ╞, centred on the screen;
// an empty text gives a plain border.
void SetGridTitle(const GridLayout& grid, std::string_view text);

} // namespace topics::linear
