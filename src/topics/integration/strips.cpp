// The rules' arithmetic: every step width, point, area and running total formed in extended
// precision from singles and rounded to single once.
#include "topics/integration/strips.h"

#include <cmath>

#include "platform/extended.h"

namespace topics::integration {

namespace {
using Wide = platform::Extended;
} // namespace

// Equal limits fall to -1, but StepWidth is then 0, so finite function values still give zero
// areas.
int Direction(float a, float b) { return b > a ? 1 : -1; }

float StepWidth(float a, float b, int n) {
    return static_cast<float>(std::fabs(static_cast<Wide>(b) - a) / n);
}

float NextPoint(int dir, float h, float x) {
    // Widening h carries the product and the sum in Wide, so the cast is the only rounding to
    // single.
    return static_cast<float>(dir * static_cast<Wide>(h) + x);
}

float MidOf(float x0, float x1) { return static_cast<float>((static_cast<Wide>(x0) + x1) / 2); }

float MidpointArea(int dir, float h, float fmid) {
    return static_cast<float>(dir * static_cast<Wide>(h) * fmid);
}

float TrapezoidArea(int dir, float h, float f0, float f1) {
    // The sign comes from dir alone: dir -1, h 0.5, f0 1 and f1 3 give -0.5 * 4 / 2 = -1.
    return static_cast<float>(dir * static_cast<Wide>(h) * (static_cast<Wide>(f0) + f1) / 2);
}

float SimpsonArea(int dir, float h, float f0, float f1, float f2) {
    // h is one interval, not the pair: with h 0.5 and all three values 1 the result is 0.5 * 6 / 3
    // = 1, the full width 2h.
    return static_cast<float>(dir * static_cast<Wide>(h) *
                              (static_cast<Wide>(f0) + 4 * static_cast<Wide>(f1) + f2) / 3);
}

float AddArea(float sum, float area) { return static_cast<float>(static_cast<Wide>(sum) + area); }

int SimpsonIntervals(int intervals) { return intervals % 2 != 0 ? intervals + 1 : intervals; }

} // namespace topics::integration
