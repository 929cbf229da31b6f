// Text on the graphics screen placed by text cell: column and row from 0, the cell's top-left
// pixel at (col × CharWidth, row × CharHeight), in the default font unless the caller set
// another.
#pragma once

#include <string_view>

namespace toolkit {

struct Cell {
    int col = 0;
    int row = 0;
};

// Text at the cell in colour, which stays the drawing colour; only what fits left of the
// screen's right edge is written.
void CellText(Cell at, int colour, std::string_view text);

} // namespace toolkit
