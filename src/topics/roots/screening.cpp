// Screening F for monotonicity of its values and of the magnitude of its slope.
#include "topics/roots/screening.h"

#include <cmath>

#include "expr/expr.h"
#include "platform/extended.h"
#include "toolkit/numeric.h"

namespace topics::roots {

Screening ScreenFunction(float xLow, float xHigh) {
    Screening result;
    const float h =
        static_cast<float>((static_cast<platform::Extended>(xHigh) - xLow) / (ScreenPoints - 1));
    float x0 = xLow;
    float f0 = 0;
    expr::EvaluateExpression(x0, 0, f0, result.err);
    if (result.err != 0) {
        result.errX = x0;
        return result;
    }
    float x1 = xLow + h;
    float f1 = 0;
    expr::EvaluateExpression(x1, 0, f1, result.err);
    if (result.err != 0) {
        result.errX = x1;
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
        expr::EvaluateExpression(x1, 0, f1, result.err);
        if (result.err != 0) {
            result.errX = x1;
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
