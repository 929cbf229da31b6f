// The precision intermediate results are formed in before they are rounded to a single: the
// PC's 80-bit extended real, a 64-bit mantissa. Every target that builds the program must
// give it that mantissa, so the numbers on screen are the same bit for bit.
#pragma once

#include <limits>

namespace platform {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "intermediate results need the 64-bit mantissa of the extended real");

} // namespace platform
