// Numbers as text in the program's fixed widths. Both results are at most 80 characters and
// do not depend on the process's locale. Reals are rounded from their exact value, an exact
// half away from zero (2.5 with 0 decimals gives "3").
#pragma once

#include <string>

namespace toolkit {

// width <= 0: scientific form in 23 characters (15 significant digits). width > 0 and
// decimals < 0: scientific form with max(width - 8, 2) significant digits, e.g.
// "-2.500E+0000" for width 12. Otherwise fixed form with decimals digits after the point,
// right-aligned in width; magnitudes of 1E36 and more fall back to the scientific form with
// 18 significant digits. "NAN", "INF" and "-INF" for the non-finite values. A field narrower
// than the text grows; width is taken as at most 80 and decimals as at most 40.
std::string FormatReal(float x, int width, int decimals);
// width <= 0: n without leading blanks; otherwise right-aligned in width (at most 80).
std::string FormatInt(long n, int width);

} // namespace toolkit
