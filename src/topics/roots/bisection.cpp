// Bisection: halves the bracket each step, keeping the half across which F changes sign,
// with every midpoint marked on the curve and lettered L or H by the end it replaced.
#include <cmath>

#include "platform/console.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/numeric.h"
#include "topics/roots/method_frame.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
constexpr PanelLabel BisectionLabels[] = {
    {{56, 6}, "Low:"},
    {{56, 7}, "Mid:"},
    {{56, 8}, "High:"},
    {{56, 9}, "Hi-Lo: "},
    {{56, 10}, "Iteration:"},
    {{56, 12}, "Increase Speed +"},
    {{56, 13}, "Decrease Speed -"},
    {{56, 14}, "Current Speed: "},
    {{60, 18}, "Abort Esc"},
};

constexpr ValueCell BisectionValues[] = {
    {{61, 6}, 15}, {{61, 7}, 15}, {{62, 8}, 15}, {{63, 9}, 15}};

constexpr MethodLayout BisectionLayout = {.title = "BISECTION",
                                          .titleAt = {60, 1},
                                          .samplingRow = 8,
                                          .labels = BisectionLabels,
                                          .values = BisectionValues,
                                          .iterationAt = {67, 10},
                                          .speedAt = {71, 14}};

void MarkEnd(float x, float fx, char letter) {
    plot::MarkPoint(x, fx);
    plot::DrawWorldLine(x, fx, x, 0, LineStyle::Dotted);
    plot::LabelPoint(x, 0, fx, letter);
}

void ShowBisectionValues(float low, float high, float width, const MethodRun& run) {
    ShowStep(BisectionLayout, {low, (low + high) / 2, high, width}, run);
}
} // namespace

float Bisection(float xLow, float xHigh, float precision) {
    MethodRun run;
    float fLow = 0;
    float fHigh = 0;
    if (!OpenMethod(BisectionLayout, xLow, xHigh, precision, run, fLow, fHigh)) {
        return EndMethod(xHigh);
    }
    float low = xLow;
    float high = xHigh;
    float width = high - low;
    // A midpoint with the sign of the chord's slope lies beyond the root and becomes High.
    const float direction = toolkit::Slope(xLow, fLow, xHigh, fHigh);
    float mid = xHigh;
    float stopped = 0; // the value without a sign the run stopped on
    platform::console::Delay(2000);
    MarkEnd(low, fLow, 'L');
    MarkEnd(high, fHigh, 'H');

    while (std::fabs(precision) <= width && run.going) {
        ++run.counter;
        const float previous = mid;
        mid = (low + high) / 2;
        float fMid = 0;
        if (!EvaluateAt(run, mid, fMid)) {
            return EndMethod(mid);
        }
        if (PauseAborted(run)) {
            return EndMethod(mid);
        }
        if (std::isnan(fMid)) {
            // A midpoint whose value is not a number has no sign to choose a half by: the
            // run stops there with its bracket as it was, and says so.
            run.nonNumberX = mid;
            run.nonNumberF = fMid;
            stopped = fMid;
            ShowBisectionValues(low, high, width, run);
            break;
        }
        run.going = previous != mid && fMid != 0;
        char letter = 'L';
        if (plot::SameSign(direction, fMid)) {
            high = mid;
            letter = 'H';
        } else {
            low = mid;
        }
        width = high - low;
        ShowBisectionValues(low, high, width, run);
        MarkEnd(mid, fMid, letter);
    }

    platform::graph::SetTextFont(platform::TextFont::Default, 1);
    ShowRootFound(run, mid, 5, std::isnan(stopped) ? stopped : width);
    platform::console::Delay(1000);
    return EndMethod(mid);
}

} // namespace topics::roots
