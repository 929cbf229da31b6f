// The system editor: the number of equations, a cleared system, the system shown again, and
// the edit mode in which every coefficient is typed into the field under the grid.
#pragma once

#include "topics/linear/system.h"

namespace topics::linear {

// "Number of Equations (2..7) [ ]" at (col, row); takes keys until a digit 2..7, beeping at
// every other code (an extended key gives two), and returns it. No Enter is needed.
int AskEquationCount(int col, int row);

// N := equationCount, every coefficient 0 with the text "0", the grid drawn with cell (1, 1)
// current and highlighted.
void ResetSystem(LinearSystem& system, int equationCount);

// The grid with the system's values, its current cell highlighted.
void ShowSystem(const LinearSystem& system);

// The edit mode, until Esc: the current cell's text is edited in the field under the grid,
// converted and stored (0 and "Invalid Input" when it is no number or beyond the single
// range), and the eight movement keys move through the grid with wrap-around.
void EditSystem(LinearSystem& system);

} // namespace topics::linear
