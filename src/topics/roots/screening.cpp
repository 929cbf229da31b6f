// Screening F for monotonicity of its values and of the magnitude of its slope.
#include "topics/roots/screening.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "expr/expr.h"
#include "platform/extended.h"
#include "toolkit/numeric.h"

namespace topics::roots {

Screening ScreenFunction(float xLow, float xHigh) {
    Screening result;
    const float h =
        static_cast<float>((static_cast<platform::Extended>(xHigh) - xLow) / (ScreenPoints - 1));
    std::array<float, ScreenPoints> xs;
    std::array<float, ScreenPoints> fs{};
    std::array<int, ScreenPoints> errs;
    xs[0] = xLow;
    xs[1] = xLow + h;
    for (int i = 2; i < ScreenPoints; ++i) {
        xs[static_cast<std::size_t>(i)] = xs[static_cast<std::size_t>(i - 1)] + h;
    }
    // The whole grid is evaluated in one call, so the scan below reports the failing point with
    // the lowest index; on that return both flags keep their false defaults.
    expr::EvaluateExpressions(xs.data(), ScreenPoints, 0, fs.data(), errs.data());
    for (int i = 0; i < ScreenPoints; ++i) {
        if (errs[static_cast<std::size_t>(i)] != 0) {
            result.err = errs[static_cast<std::size_t>(i)];
            result.errX = xs[static_cast<std::size_t>(i)];
            return result;
        }
    }
    // The first step seeds the direction and the loop can only clear it: a tie here leaves both
    // false, and one flat or reversed step later rules out FMonotone for good.
    bool up = fs[1] > fs[0];
    bool down = fs[1] < fs[0];
    float s = std::fabs(toolkit::Slope(xs[0], fs[0], xs[1], fs[1]));
    // Unlike the values, slopes may repeat: magnitudes 2, 2, 3 keep slopeUp and clear slopeDown at
    // the 3, while a constant magnitude keeps both.
    bool slopeUp = true;
    bool slopeDown = true;
    for (std::size_t i = 2; i < ScreenPoints; ++i) {
        up = up && fs[i] > fs[i - 1];
        down = down && fs[i] < fs[i - 1];
        const float previous = s;
        s = std::fabs(toolkit::Slope(xs[i - 1], fs[i - 1], xs[i], fs[i]));
        slopeDown = slopeDown && previous >= s;
        slopeUp = slopeUp && previous <= s;
    }
    result.FMonotone = up || down;
    result.SlopeMonotone = slopeUp || slopeDown;
    return result;
}

} // namespace topics::roots
