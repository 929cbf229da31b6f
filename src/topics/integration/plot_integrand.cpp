// The plot of F behind Alt-P: sampled once per accepted input, redrawn from the samples after.
#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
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
        graph::SetColour(colours::LightMagenta);
        CellText({32, 8}, "Plotting");
        graph::SetColour(colours::Yellow);
        CellText({32, 11}, expr::FormulaText);
        graph::SetColour(colours::LightCyan);
        int code = 0;
        plot::SampleFunction(lower, upper, toolkit::PlotWidth, plot::Samples, code);
        Plotted = code == 0;
        plot::ComputeYRange(); // also after a failure, which leaves Plotted false
    }
    if (Plotted) {
        graph::ClearDevice();
        graph::SetColour(colours::LightMagenta);
        CellText({57, 9}, "Plotting");
        graph::SetColour(colours::Yellow);
        CellText({57, 11}, expr::FormulaText);
        plot::DrawPlotFrame();
        plot::DrawCurve(toolkit::PlotWidth, true);
    }
    toolkit::WaitAnyKey(29, (graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight,
                        colours::Black, colours::LightGrey, "Press any key to return...");
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::integration
