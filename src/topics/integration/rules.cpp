// The three rules: a common opening (plot and panel), one strip per step with a pause before
// it is drawn, and a common end that hands back the total and waits for a key.
#include <string>

#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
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

// The opening after x0 (and f0) are set: false when sampling failed.
bool OpenRule(const RuleLayout& layout, float a, float b, int n, RuleRun& run) {
    run.dir = Direction(a, b);
    run.h = StepWidth(a, b, n);
    const plot::SamplingCaption caption = {layout.title, plot::SamplingTitleColour,
                                           layout.samplingTitleAt, layout.samplingFormulaAt};
    return plot::PlotFormula(Plotted, a, b, caption,
                             [&] { DrawRulePanel(layout, run.h, n, run.speed); });
}

void ShowEvaluationError(int code, float x) {
    const std::string message =
        std::string(expr::ExprErrorText(code)) + " at X = " + toolkit::FormatReal(x, 12, -1);
    toolkit::ShowMessage(1, 25, 0, 7, ErrorMessageMs, message);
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

// The pause before a step is drawn; true when the user aborted.
bool PauseAborted(RuleRun& run) {
    toolkit::StepPause(62, 24, 1, 25, run.speed, run.abort);
    return run.abort;
}
} // namespace

void MidpointRule(float a, float b, int n, float& total) {
    const RuleLayout& layout = MidpointLayout;
    RuleRun run;
    run.x0 = a;
    if (OpenRule(layout, a, b, n, run)) {
        for (int i = 1; i <= n; ++i) {
            const float x1 = NextPoint(run.dir, run.h, run.x0);
            const float mid = MidOf(run.x0, x1);
            int err = 0;
            const float fmid = Evaluate(mid, err);
            if (err != 0) {
                ShowEvaluationError(err, mid);
                break;
            }
            const float area = MidpointArea(run.dir, run.h, fmid);
            run.sum = AddArea(run.sum, area);
            if (PauseAborted(run)) {
                break;
            }
            plot::ShadeStrip(toolkit::MinReal(run.x0, x1), fmid, toolkit::MaxReal(run.x0, x1),
                             fmid);
            if (n <= MaxMarkedIntervals) {
                plot::MarkPoint(mid, fmid);
            }
            const float points[] = {mid, fmid};
            WriteStepValues(layout, i, points, area, run.sum, run.speed);
            run.x0 = x1;
        }
    }
    CloseRule(layout, run, total);
}

void TrapezoidalRule(float a, float b, int n, float& total) {
    const RuleLayout& layout = TrapezoidalLayout;
    RuleRun run;
    run.x0 = a;
    int err = 0;
    run.f0 = Evaluate(a, err); // a failure here fails the sampling too, which reports it
    if (OpenRule(layout, a, b, n, run)) {
        if (n <= MaxMarkedIntervals) {
            plot::MarkPoint(run.x0, run.f0);
        }
        for (int i = 1; i <= n; ++i) {
            const float x1 = NextPoint(run.dir, run.h, run.x0);
            const float f1 = Evaluate(x1, err);
            if (err != 0) {
                ShowEvaluationError(err, x1);
                break;
            }
            const float area = TrapezoidArea(run.dir, run.h, run.f0, f1);
            run.sum = AddArea(run.sum, area);
            if (PauseAborted(run)) {
                break;
            }
            if (n <= MaxMarkedIntervals) {
                plot::MarkPoint(x1, f1);
            }
            plot::ShadeStrip(run.x0, run.f0, x1, f1);
            const float points[] = {run.x0, run.f0, x1, f1};
            WriteStepValues(layout, i, points, area, run.sum, run.speed);
            run.x0 = x1;
            run.f0 = f1;
        }
    }
    CloseRule(layout, run, total);
}

void SimpsonRule(float a, float b, int n, float& total) {
    const RuleLayout& layout = SimpsonLayout;
    RuleRun run;
    run.x0 = a;
    int err = 0;
    run.f0 = Evaluate(a, err);
    if (OpenRule(layout, a, b, n, run)) {
        if (n <= MaxMarkedIntervals) {
            plot::MarkPoint(run.x0, run.f0);
        }
        for (int k = 1; k <= n / 2; ++k) {
            const float x1 = NextPoint(run.dir, run.h, run.x0);
            const float f1 = Evaluate(x1, err);
            if (err != 0) {
                ShowEvaluationError(err, x1);
                break;
            }
            const float x2 = NextPoint(run.dir, run.h, x1);
            const float f2 = Evaluate(x2, err);
            if (err != 0) {
                ShowEvaluationError(err, x2);
                break;
            }
            const float area = SimpsonArea(run.dir, run.h, run.f0, f1, f2);
            run.sum = AddArea(run.sum, area);
            if (PauseAborted(run)) {
                break;
            }
            if (n <= MaxMarkedIntervals) {
                plot::MarkPoint(x1, f1);
                plot::MarkPoint(x2, f2);
            }
            plot::ShadeStrip(run.x0, run.f0, x1, f1);
            plot::ShadeStrip(x1, f1, x2, f2);
            const float points[] = {run.x0, run.f0, x1, f1, x2, f2};
            WriteStepValues(layout, 2 * k, points, area, run.sum, run.speed);
            run.x0 = x2;
            run.f0 = f2;
        }
    }
    CloseRule(layout, run, total);
}

} // namespace topics::integration
