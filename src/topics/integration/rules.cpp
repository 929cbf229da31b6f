// The three rules: a common opening (plot and panel), one strip per step with a pause before
// it is drawn, and a common end that hands back the total and waits for a key.
#include <string>

#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
#include "plot/panel.h"
#include "plot/plot.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/numeric.h"
#include "toolkit/pacing.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/integration/integration.h"
#include "topics/integration/panel.h"
#include "topics/integration/strips.h"

namespace topics::integration {

namespace graph = platform::graph;

namespace {
constexpr int MaxMarkedIntervals = 40; // more intervals would bury the curve in circles
constexpr int ErrorMessageMs = 5000;

struct RuleRun {
    int dir = 1;
    float h = 0;
    float x0 = 0;
    float f0 = 0;
    float sum = 0;
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
};

float Evaluate(float x, int& err) {
    float y = 0;
    expr::EvaluateExpression(x, 0, y, err);
    return y;
}

void ShowEvaluationError(int code, float x) {
    const std::string message =
        std::string(expr::ExprErrorText(code)) + " at X = " + toolkit::FormatReal(x, 12, -1);
    toolkit::ShowMessage(1, 25, 0, 7, ErrorMessageMs, message);
}

// F(x) into fx; on an error its message, and false.
bool EvaluateStep(float x, float& fx) {
    int err = 0;
    fx = Evaluate(x, err);
    if (err != 0) {
        ShowEvaluationError(err, x);
        return false;
    }
    return true;
}

// A point of the rule on the curve, unless there are too many intervals to mark.
void MarkStepPoint(int n, float x, float fx) {
    if (n <= MaxMarkedIntervals) {
        plot::MarkPoint(x, fx);
    }
}

// The opening from x0 = a, with f0 = F(a) marked on the curve as well when startsAtA: false
// when sampling failed.
bool OpenRule(const RuleLayout& layout, float a, float b, int n, bool startsAtA, RuleRun& run) {
    run.x0 = a;
    if (startsAtA) {
        int err = 0;
        run.f0 = Evaluate(a, err); // a failure here fails the sampling too, which reports it
    }
    run.dir = Direction(a, b);
    run.h = StepWidth(a, b, n);
    const plot::SamplingCaption caption = {layout.title, plot::SamplingTitleColour,
                                           layout.samplingTitleAt, layout.samplingFormulaAt};
    if (!plot::PlotFormula(Plotted, a, b, caption,
                           [&] { DrawRulePanel(layout, run.h, n, run.speed); })) {
        return false;
    }
    if (startsAtA) {
        MarkStepPoint(n, run.x0, run.f0);
    }
    return true;
}

void CloseRule(const RuleLayout& layout, const RuleRun& run, float& total) {
    total = run.sum;
    // An abort or an error before the first strip would leave the plot's clipping in force.
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), false);
    const int row = layout.promptAt.row != BottomRow
                        ? layout.promptAt.row
                        : (graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight;
    toolkit::WaitKeyGraphics(layout.promptAt.col, row, 0, 0, "Press any key to return...");
    graph::RestoreTextMode();
}

// The point a step of h beyond from, and F there; false after an error's message.
bool NextValue(const RuleRun& run, float from, float& x, float& fx) {
    x = NextPoint(run.dir, run.h, from);
    return EvaluateStep(x, fx);
}

// Adds a step's area to the sum, then the pause before the step is drawn; true when the user
// aborted.
bool AddAreaAborted(RuleRun& run, float area) {
    run.sum = AddArea(run.sum, area);
    return plot::PanelStepPause(run.speed, run.abort);
}

// One run of a rule: the opening (F(a) marked as well when startsAtA), step(run, i) for
// i = 1..steps until it returns false on an error or an abort, then the common end.
template <typename Step>
void RunRule(const RuleLayout& layout, float a, float b, int n, bool startsAtA, int steps,
             float& total, Step step) {
    RuleRun run;
    const bool opened = OpenRule(layout, a, b, n, startsAtA, run);
    for (int i = 1; opened && i <= steps; ++i) {
        if (!step(run, i)) {
            break;
        }
    }
    CloseRule(layout, run, total);
}
} // namespace

void MidpointRule(float a, float b, int n, float& total) {
    RunRule(MidpointLayout, a, b, n, false, n, total, [n](RuleRun& run, int i) {
        const float x1 = NextPoint(run.dir, run.h, run.x0);
        const float mid = MidOf(run.x0, x1);
        float fmid = 0;
        if (!EvaluateStep(mid, fmid)) {
            return false;
        }
        const float area = MidpointArea(run.dir, run.h, fmid);
        if (AddAreaAborted(run, area)) {
            return false;
        }
        plot::ShadeStrip(toolkit::MinReal(run.x0, x1), fmid, toolkit::MaxReal(run.x0, x1), fmid);
        MarkStepPoint(n, mid, fmid);
        const float points[] = {mid, fmid};
        WriteStepValues(MidpointLayout, i, points, area, run.sum, run.speed);
        run.x0 = x1;
        return true;
    });
}

void TrapezoidalRule(float a, float b, int n, float& total) {
    RunRule(TrapezoidalLayout, a, b, n, true, n, total, [n](RuleRun& run, int i) {
        float x1 = 0;
        float f1 = 0;
        if (!NextValue(run, run.x0, x1, f1)) {
            return false;
        }
        const float area = TrapezoidArea(run.dir, run.h, run.f0, f1);
        if (AddAreaAborted(run, area)) {
            return false;
        }
        MarkStepPoint(n, x1, f1);
        plot::ShadeStrip(run.x0, run.f0, x1, f1);
        const float points[] = {run.x0, run.f0, x1, f1};
        WriteStepValues(TrapezoidalLayout, i, points, area, run.sum, run.speed);
        run.x0 = x1;
        run.f0 = f1;
        return true;
    });
}

// Each step covers two intervals.
void SimpsonRule(float a, float b, int n, float& total) {
    RunRule(SimpsonLayout, a, b, n, true, n / 2, total, [n](RuleRun& run, int k) {
        float x1 = 0;
        float f1 = 0;
        float x2 = 0;
        float f2 = 0;
        if (!NextValue(run, run.x0, x1, f1) || !NextValue(run, x1, x2, f2)) {
            return false;
        }
        const float area = SimpsonArea(run.dir, run.h, run.f0, f1, f2);
        if (AddAreaAborted(run, area)) {
            return false;
        }
        MarkStepPoint(n, x1, f1);
        MarkStepPoint(n, x2, f2);
        plot::ShadeStrip(run.x0, run.f0, x1, f1);
        plot::ShadeStrip(x1, f1, x2, f2);
        const float points[] = {run.x0, run.f0, x1, f1, x2, f2};
        WriteStepValues(SimpsonLayout, 2 * k, points, area, run.sum, run.speed);
        run.x0 = x2;
        run.f0 = f2;
        return true;
    });
}

} // namespace topics::integration
