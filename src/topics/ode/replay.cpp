// The two methods as the user sees them: the solution is computed in text mode, then replayed
// segment by segment on the graphics screen beside a panel of the step's values.
#include <span>
#include <string>
#include <string_view>

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/panel.h"
#include "plot/plot.h"
#include "toolkit/cell_text.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/pacing.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/ode/ode.h"
#include "topics/ode/solution.h"

namespace topics::ode {

namespace graph = platform::graph;

namespace {
using toolkit::Cell;
using toolkit::CellText;
using Label = plot::PanelLabel;

// Where each method's panel puts its labels and values (graphics text cells).
struct PanelLayout {
    // The span only refers to the labels, so they must outlive the layout; both label arrays have
    // static storage.
    std::span<const Label> labels;
    Cell intervals; // n
    Cell step;      // i, 3 characters
    Cell x;
    Cell y;
    Cell first;  // F'(X,Y), or K1
    Cell second; // K2 (Runge-Kutta only)
    Cell speed;
};

// Labels and value cells are tied by text length: "Xn : " starts at column 56 and has 5
// characters, so its value starts at 61. "F'(Xn,Yn) : " has its value on the row below instead.
// Rewording a label means checking its cell in EulerPanel.
constexpr Label EulerLabels[] = {
    {{62, 1}, "Euler"},
    {{56, 4}, "H: "},
    {{56, 5}, "# Intervals: "},
    {{56, 7}, "At Interval: "},
    {{56, 9}, "Xn : "},
    {{56, 10}, "Yn : "},
    {{56, 12}, "F'(Xn,Yn) : "},
    {{56, 15}, "Increase Speed +"},
    {{56, 16}, "Decrease Speed -"},
    {{56, 17}, "Current Speed: "},
    {{60, 19}, "Abort Esc"},
};

constexpr Label RungeKuttaLabels[] = {
    {{60, 1}, "Runge Kutta"},
    {{56, 4}, "H: "},
    {{56, 6}, "# Intervals: "},
    {{56, 8}, "At Interval: "},
    {{56, 10}, "Xn : "},
    {{56, 11}, "Yn : "},
    {{56, 13}, "K1 : "},
    {{56, 15}, "K2 : "},
    {{56, 17}, "Increase Speed +"},
    {{56, 18}, "Decrease Speed -"},
    {{56, 19}, "Current Speed "},
    {{60, 22}, "Abort Esc "},
};

// clang-format off
constexpr PanelLayout EulerPanel = {
    EulerLabels,
    {69, 5}, {69, 7}, {61, 9}, {61, 10}, {60, 13}, {0, 0}, {71, 17},
};

// K2 needs rows of its own, so the cells from the interval count downwards sit lower than in
// EulerPanel; they have to move together with RungeKuttaLabels.
constexpr PanelLayout RungeKuttaPanel = {
    RungeKuttaLabels,
    {69, 6}, {69, 8}, {61, 10}, {61, 11}, {61, 13}, {61, 15}, {71, 19},
};
// clang-format on

constexpr Cell FormulaCell = {56, 2};
// Shared by both methods, because "H: " stands at column 56 of row 4 in both label tables.
constexpr Cell StepWidthCell = {59, 4};
constexpr Cell ReturnPrompt = {29, 24};

const PanelLayout& LayoutOf(Method method) {
    return method == Method::Euler ? EulerPanel : RungeKuttaPanel;
}

std::string Sci14(float v) { return toolkit::FormatReal(v, 14, -1); }

// Runs once per replay: the formula, h and n stay fixed throughout, while the speed is written
// again by ShowPointValues at each point.
void WritePanel(Method method, float h, int n, int speed) {
    const PanelLayout& layout = LayoutOf(method);
    plot::DrawPanelLabels(layout.labels);
    CellText(FormulaCell, plot::PanelFormulaColour, expr::FormulaText);
    constexpr int value = plot::PanelValueColour;
    CellText(StepWidthCell, value, toolkit::FormatReal(h, 16, -1));
    CellText(layout.intervals, value, toolkit::FormatInt(n, 0));
    CellText(layout.speed, value, toolkit::FormatInt(speed, 0));
}

// The values of point i, its method quantities evaluated again from the stored point.
void ShowPointValues(Method method, float h, int i, int speed, MethodValues& values) {
    const PanelLayout& layout = LayoutOf(method);
    const plot::SamplePoint p = plot::Samples[i];
    // The error code is dropped. Points 1 to n already passed this evaluation in ComputeSolution,
    // but point n+1 is evaluated for the first time here, and Runge-Kutta also looks at x + h
    // beyond it. If that fails, the panel shows the quantity left from the previous point.
    EvaluateMethodValues(method, h, p.X, p.Y, values); // a failure keeps the old values
    plot::CellValue(layout.step, toolkit::FormatInt(i, 3));
    plot::CellValue(layout.x, Sci14(p.X));
    plot::CellValue(layout.y, Sci14(p.Y));
    if (method == Method::Euler) {
        plot::CellValue(layout.first, Sci14(values.f));
    } else {
        plot::CellValue(layout.first, Sci14(values.k1));
        // Only this branch uses layout.second, which is why EulerPanel can leave it at {0, 0}.
        plot::CellValue(layout.second, Sci14(values.k2));
    }
    plot::CellValue(layout.speed, toolkit::FormatInt(speed, 0));
}

void Replay(Method method, float h, int n) {
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
    // Declared outside the loop so that the quantities of one point are still there if the
    // evaluation at a later one fails.
    MethodValues values;

    graph::SetMode(graph::GetMode());
    WritePanel(method, h, n, speed);
    plot::DrawPlotFrame();
    plot::DrawCurve(n + 1, false);
    // The n segments join n + 1 samples: with n = 3 the loop draws 1-2, 2-3 and 3-4, so i + 1
    // stays within what ComputeSolution stored.
    for (int i = 1; i <= n; ++i) {
        const plot::SamplePoint from = plot::Samples[i];
        const plot::SamplePoint to = plot::Samples[i + 1];
        // Set on every pass before the marks and the line. YMin and YMax come from the first and
        // last samples alone, so points between them can lie outside that range.
        graph::SetViewport(0, 0, toolkit::PlotWidth, toolkit::PlotHeight, true);
        plot::MarkPoint(from.X, from.Y);
        plot::MarkPoint(to.X, to.Y);
        plot::DrawWorldLine(from.X, from.Y, to.X, to.Y, platform::LineStyle::Solid);
        // The panel describes the start of the segment just drawn, which leaves the end of the
        // last segment to the call after the loop.
        ShowPointValues(method, h, i, speed, values);
        if (plot::PanelStepPause(speed, abort)) {
            break;
        }
    }
    // After an abort the panel keeps the values of the step where the replay stopped instead of
    // jumping to the end point.
    if (!abort) {
        ShowPointValues(method, h, n + 1, speed, values);
    }
    // The wait comes before the return to text mode, after an abort as well, so the picture stays
    // up until the key.
    toolkit::WaitKeyGraphics(ReturnPrompt.col, ReturnPrompt.row, platform::colours::Black,
                             platform::colours::LightGrey, "Press any key to return...");
    graph::RestoreTextMode();
}

void RunMethod(Method method, float xLow, float xHigh, float y0, int n) {
    float failX = 0;
    // The whole solution is computed before any graphics call, so a failure at any step is
    // reported in text mode and no partial curve is drawn.
    const int err = ComputeSolution(method, xLow, xHigh, y0, n, failX);
    if (err != 0) {
        // Still in text mode: the message goes on row 25 over the cleared method menu.
        toolkit::ClearLineFrom(1, 25);
        std::string message(expr::ExprErrorText(err));
        message += " At X = ";
        // failX is the start of the failing step: with x = 0 and h = 0.5, a K2 evaluation failing
        // at 0.5 is reported as X = 0.
        message += toolkit::FormatReal(failX, 12, -1);
        toolkit::ShowMessage(1, 25, platform::colours::Black, platform::colours::LightGrey, 0,
                             message);
        // The key is taken before returning because RunMethodMenu then clears row 25 and redraws
        // the form.
        toolkit::TakeKey();
        return;
    }
    // The same function and arguments as in ComputeSolution give the same h, for example 0.5 for 0
    // to 2 in 4 intervals, so the K1 and K2 shown match those used in the solution.
    Replay(method, StepWidth(xLow, xHigh, n), n);
}
} // namespace

void EulerMethod(float xLow, float xHigh, float y0, int n) {
    RunMethod(Method::Euler, xLow, xHigh, y0, n);
}

void RungeKuttaMethod(float xLow, float xHigh, float y0, int n) {
    RunMethod(Method::RungeKutta, xLow, xHigh, y0, n);
}

} // namespace topics::ode
