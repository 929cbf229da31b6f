// Stepping through the indices 1..m with wrap-around, as menus, forms and grids move.
#pragma once

namespace toolkit {

// The index after a in 1..m; m is followed by 1.
constexpr int NextIndex(int a, int m) { return a % m + 1; }
// The index before a in 1..m; 1 is preceded by m.
constexpr int PreviousIndex(int a, int m) { return (m + a - 2) % m + 1; }

static_assert(NextIndex(1, 3) == 2 && NextIndex(3, 3) == 1 && NextIndex(1, 1) == 1);
static_assert(PreviousIndex(2, 3) == 1 && PreviousIndex(1, 3) == 3 && PreviousIndex(1, 1) == 1);

} // namespace toolkit
