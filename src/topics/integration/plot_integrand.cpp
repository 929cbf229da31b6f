// The plot of F behind Alt-P: sampled once per accepted input, redrawn from the samples after.
#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/integration/actions.h"
#include "topics/integration/integration.h"

namespace topics::integration {

namespace graph = platform::graph;
namespace colours = platform::colours;

void PlotIntegrand(float lower, float upper) {
    plot::PlotFormulaAlone(Plotted, lower, upper, 57);
    toolkit::WaitAnyKey(29, (graph::MaxY() - toolkit::CharHeight) / toolkit::CharHeight,
                        colours::Black, colours::LightGrey, "Press any key to return...");
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::integration
