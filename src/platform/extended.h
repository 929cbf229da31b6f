// The precision intermediate results are formed in before they are rounded to a single: the
// PC's 80-bit extended real, a 64-bit mantissa. Every target that builds the program must
// give it that mantissa, so the numbers on screen are the same bit for bit.
//
// On the desktop that is the compiler's long double. WebAssembly's long double is a 113-bit
// software type instead, so there Extended is a value type that rounds every operation to a
// 64-bit mantissa exactly as the extended real does (platform/soft_extended.h).
#pragma once

#include <limits>

#if defined(__EMSCRIPTEN__)
#include "platform/soft_extended.h"
#endif

namespace platform {

#if defined(__EMSCRIPTEN__)
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64,
              "intermediate results need the 64-bit mantissa of the extended real");

} // namespace platform
