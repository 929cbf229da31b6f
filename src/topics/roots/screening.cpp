// Screening F for monotonicity of its values and of the magnitude of its slope.
#include "topics/roots/screening.h"

#include <cmath>

#include "expr/expr.h"
#include "platform/extended.h"
#include "toolkit/numeric.h"

namespace topics::roots {

namespace {
// F(x) into fx; on an error its code and x go into result, and false.
bool Sample(float x, float& fx, Screening& result) {
    expr::EvaluateExpression(x, 0, fx, result.err);
    if (result.err != 0) {
        result.errX = x;
        return false;
    }
    return true;
}
} // namespace

Screening ScreenFunction(float xLow, float xHigh) {
    Screening result;
    const float h =
        static_cast<float>((static_cast<platform::Extended>(xHigh) - xLow) / (ScreenPoints - 1));
    float x0 = xLow;
    float f0 = 0;
    if (!Sample(x0, f0, result)) {
        return result;
    }
    float x1 = xLow + h;
    float f1 = 0;
    if (!Sample(x1, f1, result)) {
        return result;
    }
    bool up = f1 > f0;
    bool down = f1 < f0;
    float s = std::fabs(toolkit::Slope(x0, f0, x1, f1));
    bool slopeUp = true;
    bool slopeDown = true;
    for (int i = 3; i <= ScreenPoints; ++i) {
        x0 = x1;
        f0 = f1;
        x1 = x1 + h;
        if (!Sample(x1, f1, result)) {
            return result;
        }
        up = up && f1 > f0;
        down = down && f1 < f0;
        const float previous = s;
        s = std::fabs(toolkit::Slope(x0, f0, x1, f1));
        slopeDown = slopeDown && previous >= s;
        slopeUp = slopeUp && previous <= s;
    }
    result.FMonotone = up || down;
    result.SlopeMonotone = slopeUp || slopeDown;
    return result;
}

} // namespace topics::roots
