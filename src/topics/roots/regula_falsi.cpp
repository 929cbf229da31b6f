// Regula falsi: the chord of the bracket cuts the axis at the next point, which replaces the
// end whose value has its sign; each step draws the chord and the drop to the curve.
#include <cmath>
#include <limits>

#include "platform/extended.h"
#include "plot/plot.h"
#include "toolkit/numeric.h"
#include "topics/roots/method_frame.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
constexpr PanelLabel RegulaFalsiLabels[] = {
    {{56, 6}, "Lower:"},
    {{56, 7}, "Upper:"},
    {{56, 8}, "Next:"},
    {{56, 9}, "QP:"},
    {{56, 10}, "Iteration:"},
    {{56, 13}, "Increase Speed +"},
    {{56, 14}, "Decrease Speed -"},
    {{56, 15}, "Current Speed: "},
    {{60, 18}, "Abort Esc"},
};

constexpr ValueCell RegulaFalsiValues[] = {
    {{63, 6}, 13}, {{63, 7}, 13}, {{62, 8}, 13}, {{60, 9}, 15}};

constexpr MethodLayout RegulaFalsiLayout = {.title = "REGULA FALSI",
                                            .titleAt = {60, 1},
                                            .samplingRow = 10,
                                            .labels = RegulaFalsiLabels,
                                            .values = RegulaFalsiValues,
                                            .iterationAt = {67, 10},
                                            .speedAt = {71, 15}};

// Distance from a to where the chord from (a, fa) to (b, fb) crosses the axis, formed in
// extended precision; 0 for a level chord, which a sign change rules out.
float AxisOffset(float a, float fa, float b, float fb) {
    const platform::Extended rise = static_cast<platform::Extended>(fb) - fa;
    if (rise == 0) {
        return 0;
    }
    return static_cast<float>((static_cast<platform::Extended>(b) - a) * fa / rise);
}
} // namespace

float RegulaFalsi(float xLow, float xHigh, float precision) {
    MethodRun run;
    float fa = 0;
    float fb = 0;
    if (!OpenMethod(RegulaFalsiLayout, xLow, xHigh, precision, run, fa, fb)) {
        return EndMethod(xHigh);
    }
    float a = xLow;
    float b = xHigh;
    const float direction = toolkit::Slope(xLow, fa, xHigh, fb);
    float next = xHigh;
    plot::MarkPoint(a, fa);
    plot::MarkPoint(b, fb);

    precision = std::fabs(precision);
    float qp = AxisOffset(a, fa, b, fb);
    float change = 3.0E38f;
    float fNext = 0;
    bool chordOfNumbers = true; // the chord that gave next joined two finite values
    while (change >= precision && run.going) {
        ++run.counter;
        const float previous = next;
        chordOfNumbers = std::isfinite(fa) && std::isfinite(fb);
        next = a - qp;
        change = static_cast<float>(std::fabs(static_cast<platform::Extended>(next) - previous));
        if (!EvaluateAt(run, next, fNext) || PauseAborted(run)) {
            return EndMethod(next);
        }
        ShowStep(RegulaFalsiLayout, {a, b, next, change}, run);
        run.going = previous != next && fNext != 0;
        // The chord and the drop are drawn in the colour the panel values leave.
        plot::DrawWorldLine(a, fa, b, fb, LineStyle::Centre);
        if (plot::SameSign(direction, fNext)) {
            b = next;
            fb = fNext;
        } else {
            a = next;
            fa = fNext;
        }
        plot::DrawWorldLine(next, 0, next, fNext, LineStyle::Dashed);
        plot::MarkPoint(next, fNext);
        qp = AxisOffset(a, fa, b, fb);
    }

    // A chord to an infinite end does not move: its point is no root unless F is 0 there.
    const bool found = chordOfNumbers || fNext == 0;
    ShowRootFound(run, next, 5, found ? change : std::numeric_limits<float>::quiet_NaN());
    return EndMethod(next);
}

} // namespace topics::roots
