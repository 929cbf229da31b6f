// Gaussian elimination with partial pivoting on the grid: every change of a coefficient shown
// and paced, back substitution, and the solutions to ten significant digits on request.
#pragma once

#include "topics/linear/system.h"

namespace topics::linear {

// Solves the N x N system held in working (its own copy; the caller's matrix is not touched)
// on the grid for N, starting with the highlight on (highlightedRow, highlightedColumn).
// Returns after the final prompt, after the message for a system without a unique solution,
// or at once when the user aborts.
void SolveByElimination(Matrix working, int equationCount, int highlightedRow,
                        int highlightedColumn);

} // namespace topics::linear
