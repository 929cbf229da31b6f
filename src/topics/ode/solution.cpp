// Euler's method and the second-order Runge-Kutta method of Heun in single precision: every
// stored value is rounded to single, x advances by repeated addition of h.
#include "topics/ode/solution.h"

#include <cassert>

#include "expr/expr.h"
#include "platform/extended.h"
#include "plot/plot.h"

namespace topics::ode {

float StepWidth(float xLow, float xHigh, int n) {
    return static_cast<float>((static_cast<platform::Extended>(xHigh) - xLow) / n);
}

int EvaluateMethodValues(Method method, float h, float x, float y, MethodValues& values) {
    int err = 0;
    expr::EvaluateExpression(x, y, values.f, err);
    if (method == Method::Euler) {
        return err;
    }
    if (err == 0) {
        values.k1 = static_cast<float>(static_cast<platform::Extended>(h) * values.f);
    }
    // Both evaluations run, as the method states them; the first failure is the one reported.
    const float x2 = x + h;
    const float y2 = y + values.k1;
    float f2 = 0;
    int err2 = 0;
    expr::EvaluateExpression(x2, y2, f2, err2);
    if (err2 == 0) {
        values.k2 = static_cast<float>(static_cast<platform::Extended>(h) * f2);
    }
    return err != 0 ? err : err2;
}

void AdvancePoint(Method method, float h, const MethodValues& values, float& x, float& y) {
    if (method == Method::Euler) {
        y = static_cast<float>(static_cast<platform::Extended>(h) * values.f + y);
    } else {
        y = static_cast<float>((static_cast<platform::Extended>(values.k1) + values.k2) * 0.5L + y);
    }
    x = x + h;
}

int ComputeSolution(Method method, float xLow, float xHigh, float y0, int n, float& failX) {
    assert(n >= 1 && n < plot::MaxSamples);
    const float h = StepWidth(xLow, xHigh, n);
    float x = xLow;
    float y = y0;
    MethodValues values;
    for (int i = 1; i <= n; ++i) {
        plot::Samples[i] = {x, y};
        const int err = EvaluateMethodValues(method, h, x, y, values);
        if (err != 0) {
            failX = x;
            return err;
        }
        AdvancePoint(method, h, values, x, y);
    }
    plot::Samples[n + 1] = {x, y};
    plot::SampleCount = static_cast<std::int16_t>(n + 1);
    plot::YMin = plot::Samples[1].Y;
    plot::YMax = plot::Samples[n + 1].Y;
    return 0;
}

} // namespace topics::ode
