// The shared frame of the root-finding methods: sampling on demand, plot and panel, the step
// pause with its prompt near the bottom of the screen, and the closing lines.
#include "topics/roots/method_frame.h"

#include <cassert>
#include <cmath>
#include <string>

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
#include "plot/panel.h"
#include "plot/plot.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace graph = platform::graph;
using toolkit::CharHeight;
using toolkit::CharWidth;

namespace {
constexpr Cell FormulaAt = {56, 2};
constexpr Cell PrecisionLabelAt = {56, 4};
constexpr ValueCell PrecisionAt = {{62, 4}, 13};
constexpr int SamplingCol = 32;
constexpr int FoundColour = platform::colours::White;
constexpr int EstimateColour = platform::colours::Yellow;
constexpr int FoundCol = 15;
constexpr int EstimateCol = 26;
constexpr int ReasonCol = 24; // after "No root:"; the longest reason ends before column 53

void ShowCount(Cell at, int n) { plot::CellValue(at, toolkit::FormatInt(n, 0)); }

// Draws what stays fixed during a run, plus the starting speed; the step values and the iteration
// count first appear with ShowStep.
void DrawPanel(const MethodLayout& layout, float precision, int speed) {
    toolkit::CellText(layout.titleAt, plot::PanelLabelColour, layout.title);
    toolkit::CellText(FormulaAt, plot::PanelFormulaColour, expr::FormulaText);
    toolkit::CellText(PrecisionLabelAt, plot::PanelLabelColour, "Prec: ");
    plot::CellReal(PrecisionAt, precision);
    plot::DrawPanelLabels(layout.labels);
    ShowCount(layout.speedAt, speed);
}
} // namespace

// An infinite or NaN F still counts as evaluated: the result is true and the caller decides what
// to do with fx. Only an error code from the evaluator gives false.
bool EvaluateAt(MethodRun& run, float x, float& fx, int messageRow) {
    int err = 0;
    expr::EvaluateExpression(x, 0, fx, err);
    if (err == 0) {
        // Keeps the first such point only: with F infinite at X = 1 and NaN at X = 2, the pair
        // stays at 1. Bisection overwrites the pair itself when it stops on a NaN midpoint.
        if (!std::isfinite(fx) && !run.sawNonNumber) {
            run.sawNonNumber = true;
            run.nonNumberX = x;
            run.nonNumberF = fx;
        }
        return true;
    }
    const std::string message =
        std::string(expr::ExprErrorText(err)) + " at X =" + toolkit::FormatReal(x, 12, -1);
    toolkit::ShowMessage(1, messageRow, 0, 7, 0, message);
    return false;
}

bool OpenMethodScreen(const MethodLayout& layout, float xLow, float xHigh, float precision,
                      const MethodRun& run) {
    // With Bisection's samplingRow of 8 the title stands on row 8 and the formula on row 11.
    const plot::SamplingCaption caption = {layout.title,
                                           plot::SamplingTitleColour,
                                           {SamplingCol, layout.samplingRow},
                                           {SamplingCol, layout.samplingRow + 3}};
    // The panel goes in as a callback because it is drawn between the plot frame and the curve.
    // Passing Plotted lets a later method on the same input reuse the samples.
    return plot::PlotFormula(Plotted, xLow, xHigh, caption,
                             [&] { DrawPanel(layout, precision, run.speed); });
}

bool OpenMethod(const MethodLayout& layout, float xLow, float xHigh, float precision,
                MethodRun& run, float& fLow, float& fHigh) {
    // The order matters: when an end fails, the && chain skips the sampling and the plot, and a
    // failure at xLow leaves fHigh unset by this call.
    return EvaluateAt(run, xLow, fLow) && EvaluateAt(run, xHigh, fHigh) &&
           OpenMethodScreen(layout, xLow, xHigh, precision, run);
}

void ShowStep(const MethodLayout& layout, std::initializer_list<float> values,
              const MethodRun& run) {
    // The loop below advances through the cells without a bounds check, so a caller must pass one
    // value per cell, in layout order; Bisection gives low, middle, high and width for its four.
    assert(values.size() == layout.values.size());
    const ValueCell* cell = layout.values.data();
    for (const float value : values) {
        plot::CellReal(*cell++, value);
    }
    ShowCount(layout.iterationAt, run.counter);
    ShowCount(layout.speedAt, run.speed);
}

void MarkDrop(float x, float fx) {
    plot::MarkPoint(x, fx);
    plot::DrawWorldLine(x, 0, x, fx, LineStyle::Dashed);
}

// On true, Bisection and ChordMethod leave through EndMethod at once, without ShowRootFound.
bool PauseAborted(MethodRun& run) { return plot::PanelStepPause(run.speed, run.abort); }

void ShowRootFound(const MethodRun& run, float estimate, int decimals, float tested) {
    // A run that stopped before its first step still has the plot's clipping viewport.
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), false);
    const int y = graph::MaxY() - CharHeight;
    graph::SetColour(FoundColour);
    // A NaN step makes the loop's comparison with the precision false, which ends the run just as
    // convergence does; tested tells the two apart. In ChordMethod, x0 = 1, f0 = 2, x1 = 3 and f1
    // infinite give 2 / infinity * infinity, which is NaN, while the estimate 3 is still finite.
    if (std::isfinite(estimate) && !std::isnan(tested)) {
        graph::DrawText(FoundCol * CharWidth, y, "Root found at");
        graph::SetColour(EstimateColour);
        graph::DrawText(EstimateCol * CharWidth, y, toolkit::FormatReal(estimate, 12, decimals));
        return;
    }
    // The loop's test failed on a value that is not a number: say where it came from.
    const std::string why = run.sawNonNumber
                                ? "F = " + toolkit::FormatReal(run.nonNumberF, 1, -1) +
                                      " at X =" + toolkit::FormatReal(run.nonNumberX, 12, -1)
                                : "the step gave X = " + toolkit::FormatReal(estimate, 1, -1);
    // The label keeps the white set above; only the reason changes to the estimate's yellow.
    graph::DrawText(FoundCol * CharWidth, y, "No root:");
    graph::SetColour(EstimateColour);
    graph::DrawText(ReasonCol * CharWidth, y, why);
}

float EndMethod(float estimate) {
    // After an error or Esc in the first step the plot's clipping viewport is still set.
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), false);
    // Column 53 puts the prompt to the right of the closing text, so both stay readable. The wait
    // must precede RestoreTextMode, which takes the plot off the screen.
    toolkit::WaitKeyGraphics(53, (graph::MaxY() - CharHeight) / CharHeight, 0, 0,
                             "Press any key to return...");
    graph::RestoreTextMode();
    return estimate;
}

} // namespace topics::roots
