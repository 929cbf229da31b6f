// The cost table after a completed sort: the method's textbook average and worst case beside
// its measured comparisons and swaps as multiples of its cost term for N = 16.
#pragma once

#include "topics/sorting/session.h"

namespace topics::sorting {

// The measured count as a multiple of the cost term: count / 256, or for the quicksort count
// divided by 16 log2 16 (computed through logarithms, so about 64).
double CostMultiple(int method, int count);

// Draws the table, waits for a key (both codes of an extended key) and clears the graphics
// screen.
void ShowSortCosts(const SortSession& session);

} // namespace topics::sorting
