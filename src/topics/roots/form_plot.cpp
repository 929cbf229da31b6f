// Alt-P: the plot of F over the form's interval, sampled once per accepted input.
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace graph = platform::graph;
namespace colours = platform::colours;
using toolkit::CharHeight;

void PlotRootFunction(float xLow, float xHigh) {
    plot::PlotFormulaAlone(Plotted, xLow, xHigh, 56);
    toolkit::WaitAnyKey(29, (graph::MaxY() - CharHeight) / CharHeight, colours::Black,
                        colours::LightGrey, "Press Enter key to return...");
    graph::RestoreTextMode();
}

} // namespace topics::roots
