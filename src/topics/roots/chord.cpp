// The chord (secant) method: the line through the last two points gives the next one, kept
// inside the interval; each step drops to the curve and draws the line that found it.
#include <cmath>

#include "platform/extended.h"
#include "plot/plot.h"
#include "topics/roots/method_frame.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
constexpr PanelLabel ChordLabels[] = {
    {{56, 6}, "X0:"},
    {{56, 7}, "X1:"},
    {{56, 9}, "Change:"},
    {{56, 11}, "Iteration:"},
    {{56, 13}, "Increase Speed +"},
    {{56, 14}, "Decrease Speed -"},
    {{56, 15}, "Current Speed"},
    {{60, 18}, "Abort Esc"},
};

constexpr ValueCell ChordValues[] = {{{60, 6}, 15}, {{60, 7}, 15}, {{64, 9}, 15}};

constexpr MethodLayout ChordLayout = {.title = "CHORD",
                                      .titleAt = {60, 1},
                                      .samplingRow = 10,
                                      .labels = ChordLabels,
                                      .values = ChordValues,
                                      .iterationAt = {67, 11},
                                      .speedAt = {71, 15}};

// How far the secant through (x0, f0) and (x1, f1) moves x1 to reach the axis, formed in
// extended precision; 0 when the secant is level.
float SecantChange(float x0, float f0, float x1, float f1) {
    if (f1 == f0) {
        return 0;
    }
    return static_cast<float>((static_cast<platform::Extended>(x1) - x0) /
                              (static_cast<platform::Extended>(f1) - f0) * f1);
}
} // namespace

float ChordMethod(float xLow, float xHigh, float precision) {
    MethodRun run;
    float f0 = 0;
    float f1 = 0;
    if (!OpenMethod(ChordLayout, xLow, xHigh, precision, run, f0, f1)) {
        return EndMethod(xHigh);
    }
    float x0 = xLow;
    float x1 = xHigh;
    float change = SecantChange(x0, f0, x1, f1);
    plot::MarkPoint(x0, f0);
    plot::MarkPoint(x1, f1);
    plot::DrawWorldLine(x0, 0, x0, f0, LineStyle::Dashed);
    plot::DrawWorldLine(x1, 0, x1, f1, LineStyle::Dashed);
    plot::DrawWorldLine(x0, f0, x1, f1, LineStyle::Centre);

    while (std::fabs(precision) <= std::fabs(change) && run.going) {
        ++run.counter;
        x0 = x1;
        f0 = f1;
        x1 = x1 - change;
        if (x1 < xLow) {
            x1 = xLow;
        }
        if (x1 > xHigh) {
            x1 = xHigh;
        }
        if (!EvaluateAt(run, x1, f1) || PauseAborted(run)) {
            return EndMethod(x1);
        }
        run.going = x1 != x0 && f1 != 0;
        change = SecantChange(x0, f0, x1, f1);
        ShowStep(ChordLayout, {x0, x1, change}, run);
        MarkDrop(x1, f1);
        if (plot::SameSign(f0, f1)) {
            // Both on one side: the secant continued to the axis, where the next point lies.
            plot::DrawWorldLine(x0, f0, x1 - change, 0, LineStyle::Centre);
        } else {
            plot::DrawWorldLine(x0, f0, x1, f1, LineStyle::Centre);
        }
    }

    ShowRootFound(run, x1, 5, change);
    return EndMethod(x1);
}

} // namespace topics::roots
