// Small numeric helpers on single reals and integers.
#pragma once

#include "platform/extended.h"

namespace toolkit {

inline float MinReal(float a, float b) { return a < b ? a : b; }
inline float MaxReal(float a, float b) { return a > b ? a : b; }
inline int MinInt(int a, int b) { return a < b ? a : b; }
inline int MaxInt(int a, int b) { return a > b ? a : b; }

// Slope of the line through two points, formed in extended precision and rounded to single;
// 3.0E38 stands for a vertical line (x1 = x2 exactly).
inline float Slope(float x1, float y1, float x2, float y2) {
    if (x1 == x2) {
        return 3.0E38f;
    }
    const platform::Extended rise = static_cast<platform::Extended>(y2) - y1;
    const platform::Extended run = static_cast<platform::Extended>(x2) - x1;
    return static_cast<float>(rise / run);
}

} // namespace toolkit
