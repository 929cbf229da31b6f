// The plot of F behind Alt-P: sampled once per accepted input, redrawn from the samples after.
#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/editor.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "topics/integration/actions.h"
#include "topics/integration/form.h"
#include "topics/integration/integration.h"
#include "topics/integration/panel.h"

namespace topics::integration {

namespace graph = platform::graph;

void PlotIntegrand() {
    graph::SetMode(graph::GetMode());
    graph::SetColour(14);
    if (!Plotted) {
        graph::SetColour(13);
        CellText({32, 8}, "Plotting");
        graph::SetColour(14);
        CellText({32, 11}, expr::FormulaText);
        graph::SetColour(11);
        int code = 0;
        plot::SampleFunction(Input.lower, Input.upper, toolkit::PlotWidth, plot::Samples, code);
        Plotted = code == 0;
        plot::ComputeYRange(); // also after a failure, which leaves Plotted false
    }
    if (Plotted) {
        graph::ClearDevice();
        graph::SetColour(13);
        CellText({57, 9}, "Plotting");
        graph::SetColour(14);
        CellText({57, 11}, expr::FormulaText);
        plot::DrawPlotFrame();
        plot::DrawCurve(toolkit::PlotWidth, true);
    }
    toolkit::WaitAnyKey(29, (graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight, 0, 7,
                        "Press any key to return...");
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::integration
