// The 8-character form of a coefficient in the grid.
#pragma once

#include <string>

namespace topics::linear {

constexpr int CellWidth = 8;

// Exactly 8 characters: "       0" for zero; fixed form, right-aligned without trailing
// zeros and cut (not rounded) from ten significant digits, while the decimal exponent E of x
// lies in -4..7 (x > 0) or -3..6 (x < 0); otherwise " d.dE+xx" with two significant digits.
// INF, -INF and NAN right-aligned. The digits are those of the shortest decimal that converts
// back to x, so the cell shows 0.7 and 0.001234 as typed.
std::string FormatCell(float x);

} // namespace topics::linear
