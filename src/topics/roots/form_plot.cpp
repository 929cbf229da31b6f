// Alt-P: the plot of F over the form's interval, sampled once per accepted input.
#include <cstdint>

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/cell_text.h"
#include "toolkit/editor.h"
#include "toolkit/metrics.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace graph = platform::graph;
namespace colours = platform::colours;
using toolkit::CharHeight;
using toolkit::CharWidth;

void PlotRootFunction(float xLow, float xHigh) {
    graph::SetMode(graph::GetMode());
    graph::SetColour(colours::LightBlue);
    if (!Plotted) {
        graph::ClearDevice();
        graph::SetColour(colours::LightMagenta);
        graph::DrawText(32 * CharWidth, 8 * CharHeight, "Plotting");
        toolkit::CellText({32, 11}, colours::Yellow, expr::FormulaText);
        int err = 0;
        plot::SampleFunction(xLow, xHigh, toolkit::PlotWidth, plot::Samples, err);
        Plotted = err == 0;
        plot::ComputeYRange();
    }
    if (Plotted) {
        graph::ClearDevice();
        graph::SetColour(colours::LightMagenta);
        graph::DrawText(56 * CharWidth, 9 * CharHeight, "Plotting");
        toolkit::CellText({56, 11}, colours::Yellow, expr::FormulaText);
        plot::DrawCurve(toolkit::PlotWidth, true);
    }
    toolkit::WaitAnyKey(29, (graph::MaxY() - CharHeight) / CharHeight, colours::Black,
                        colours::LightGrey, "Press Enter key to return...");
    graph::RestoreTextMode();
}

} // namespace topics::roots
