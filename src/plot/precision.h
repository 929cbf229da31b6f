// Helpers shared by the plotting files.
#pragma once

#include "platform/extended.h"
#include <cmath>
#include <cstdint>

namespace plot {

// Rounds to the 6-byte real of the curve's scale factor: a 40-bit mantissa, ties to even.
inline platform::Extended RoundReal48(platform::Extended v) {
    if (v == 0 || !std::isfinite(v)) {
        return v;
    }
    int exponent = 0;
    const platform::Extended mantissa = std::frexp(v, &exponent); // in [0.5, 1)
    return std::ldexp(std::nearbyint(std::ldexp(mantissa, 40)), exponent - 40);
}

// XLeft, XRight := the abscissas of Samples[1] and Samples[SampleCount] (a span of 1 around
// the value when they are equal).
void TakeXRange();
// Makes a flat or undefined vertical range drawable (see ComputeYRange).
void GuardYRange();
// A pixel coordinate from a scaled difference: exact when it fits 16 bits, otherwise just
// outside the area (edge + 1, or -1); not-a-number gives edge + 1.
std::int16_t ClampPixel(platform::Extended scaledDiff, int edge);

} // namespace plot
