// The plot of F behind Alt-P: sampled once per accepted input, redrawn from the samples after.
#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/editor.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "topics/integration/actions.h"
#include "topics/integration/integration.h"
#include "topics/integration/panel.h"

namespace topics::integration {

namespace graph = platform::graph;
namespace colours = platform::colours;

void PlotIntegrand(float lower, float upper) {
    graph::SetMode(graph::GetMode());
    graph::SetColour(colours::Yellow);
    if (!Plotted) {
        toolkit::CellText({32, 8}, colours::LightMagenta, "Plotting");
        toolkit::CellText({32, 11}, colours::Yellow, expr::FormulaText);
        graph::SetColour(colours::LightCyan);
        int code = 0;
        plot::SampleFunction(lower, upper, toolkit::PlotWidth, plot::Samples, code);
        Plotted = code == 0;
        plot::ComputeYRange(); // also after a failure, which leaves Plotted false
    }
    if (Plotted) {
        graph::ClearDevice();
        toolkit::CellText({57, 9}, colours::LightMagenta, "Plotting");
        toolkit::CellText({57, 11}, colours::Yellow, expr::FormulaText);
        plot::DrawPlotFrame();
        plot::DrawCurve(toolkit::PlotWidth, true);
    }
    toolkit::WaitAnyKey(29, (graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight,
                        colours::Black, colours::LightGrey, "Press any key to return...");
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::integration
