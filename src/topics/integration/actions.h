// The action bar's loop and the plot of the integrand.
#pragma once

namespace topics::integration {

enum class ActionEnd { Quit, Corrections };

// Reads the action keys until the user quits or goes back to the form (Alt-C, or "Exit" in
// the method menu).
ActionEnd RunActionLoop();

// F over the limits on the graphics screen until a key; sampled only when Plotted is false.
void PlotIntegrand();

} // namespace topics::integration
