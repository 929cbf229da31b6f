// Sampling on demand, then the frame, the caller's panel and the curve.
#include "plot/formula_plot.h"

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/panel.h"
#include "plot/plot.h"
#include "toolkit/metrics.h"

namespace plot {

namespace graph = platform::graph;

namespace {
constexpr std::string_view PlottingTitle = "Plotting";
constexpr int PlottingColour = platform::colours::LightMagenta;
} // namespace

bool PlotFormula(bool& plotted, float a, float b, const SamplingCaption& caption,
                 const std::function<void()>& drawPanel) {
    graph::SetMode(graph::GetMode());
    if (!plotted) {
        toolkit::CellText(caption.titleAt, caption.titleColour, caption.title);
        toolkit::CellText(caption.formulaAt, PanelFormulaColour, expr::FormulaText);
        int err = 0;
        SampleFunction(a, b, toolkit::PlotWidth, Samples, err);
        plotted = err == 0;
        ComputeYRange(); // also after a failure, which leaves plotted false
        if (!plotted) {
            return false;
        }
    }
    graph::ClearDevice();
    DrawPlotFrame();
    // Before the curve: DrawCurve leaves a viewport that clips the panel away.
    drawPanel();
    DrawCurve(toolkit::PlotWidth, true);
    return true;
}

void PlotFormulaAlone(bool& plotted, float a, float b, int panelCol) {
    const SamplingCaption caption = {PlottingTitle, PlottingColour, {32, 8}, {32, 11}};
    PlotFormula(plotted, a, b, caption, [panelCol] {
        toolkit::CellText({panelCol, 9}, PlottingColour, PlottingTitle);
        toolkit::CellText({panelCol, 11}, PanelFormulaColour, expr::FormulaText);
    });
}

} // namespace plot
