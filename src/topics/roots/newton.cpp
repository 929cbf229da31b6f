// Newton-Raphson without a derivative formula: the slope comes from a difference quotient
// with a probe point on the same side of the root, and each step draws the tangent it took.
#include <cmath>

#include "platform/extended.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/metrics.h"
#include "toolkit/numeric.h"
#include "topics/roots/method_frame.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
constexpr char UpArrowLabel[] = {'X', 30, ':', 0};

constexpr PanelLabel NewtonLabels[] = {
    {{56, 6}, "X0: "},
    {{56, 7}, UpArrowLabel},
    {{56, 8}, "X1:"},
    {{56, 10}, "FX1:"},
    {{56, 12}, "Iteration:"},
    {{56, 15}, "Increase Speed +"},
    {{56, 16}, "Decrease Speed -"},
    {{56, 17}, "Current Speed: "},
    {{60, 20}, "Abort Esc"},
};

constexpr ValueCell NewtonValues[] = {{{60, 6}, 15}, {{60, 7}, 15}, {{60, 8}, 15}, {{61, 10}, 14}};

constexpr MethodLayout NewtonLayout = {.title = "NEWTON RAPHSON",
                                       .titleAt = {56, 1},
                                       .samplingRow = 8,
                                       .labels = NewtonLabels,
                                       .values = NewtonValues,
                                       .iterationAt = {67, 12},
                                       .speedAt = {71, 17}};

float StepLength(float x, float farEnd) {
    return static_cast<float>(std::fabs(static_cast<platform::Extended>(x) - farEnd) / 100);
}

// Where the line through (x, fx) and (probe, fp) meets the axis, formed in extended precision.
float NewtonStep(float x, float fx, float probe, float fp) {
    const platform::Extended x0 = x;
    return static_cast<float>(x0 - (x0 - probe) / (static_cast<platform::Extended>(fx) - fp) * fx);
}
} // namespace

float NewtonRaphson(float xLow, float xHigh, float precision) {
    // Start at the end where F is steeper, judged by a difference over a hundredth of the span.
    const float d = static_cast<float>((static_cast<platform::Extended>(xHigh) - xLow) / 100);
    const float xa = xLow + d;
    const float xb = xHigh - d;
    float fa = 0;
    float fa2 = 0;
    float fb = 0;
    float fb2 = 0;
    MethodRun run;
    if (!EvaluateAt(run, xLow, fa) || !EvaluateAt(run, xa, fa2) || !EvaluateAt(run, xHigh, fb) ||
        !EvaluateAt(run, xb, fb2)) {
        return EndMethod(xHigh);
    }
    float x = xHigh;
    float farEnd = xLow;
    int dir = -1;
    if (std::fabs(toolkit::Slope(xLow, fa, xa, fa2)) >
        std::fabs(toolkit::Slope(xHigh, fb, xb, fb2))) {
        x = xLow;
        farEnd = xHigh;
        dir = 1;
    }
    float h = StepLength(x, farEnd);
    if (!OpenMethodScreen(NewtonLayout, xLow, xHigh, precision, run)) {
        return EndMethod(x);
    }
    float fx = 3.0E38f;
    float previous = farEnd;
    plot::MarkPoint(xLow, fa);
    plot::MarkPoint(xHigh, fb);

    const int messageRow = (platform::graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight;
    while (std::fabs(precision) <= std::fabs(fx) && run.going) {
        ++run.counter;
        if (!EvaluateAt(run, x, fx, messageRow)) {
            return EndMethod(x);
        }
        // The probe must end on the same side of the root as x: each time it lands across,
        // that point becomes the far limit and the step shrinks a hundredfold. A probe that
        // is not a number would never meet x, so it ends the search as well.
        float probe = x;
        float fp = fx;
        do {
            probe = dir > 0 ? toolkit::MinReal(farEnd, x + h) : toolkit::MaxReal(farEnd, x - h);
            if (!EvaluateAt(run, probe, fp, messageRow)) {
                return EndMethod(x);
            }
            if (!plot::SameSign(fp, fx)) {
                farEnd = probe;
                h = StepLength(x, farEnd);
            }
        } while (!plot::SameSign(fp, fx) && fp != 0 && farEnd != x && !std::isnan(probe));
        run.going = previous != x && fx != fp && fx != 0;
        previous = x;
        if (run.going) {
            x = NewtonStep(x, fx, probe, fp);
        }
        if (PauseAborted(run)) {
            return EndMethod(x);
        }
        ShowStep(NewtonLayout, {previous, probe, x, fx}, run);
        MarkDrop(previous, fx);
        plot::DrawWorldLine(previous, fx, x, 0, LineStyle::Centre);
    }

    ShowRootFound(run, x, 4, fx);
    return EndMethod(x);
}

} // namespace topics::roots
