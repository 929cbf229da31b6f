// The action bar under a checked integration form, its loop and the plot of the integrand.
#pragma once

#include "toolkit/action_bar.h"
#include "topics/integration/form.h"

namespace topics::integration {

// The notice for an odd count, shown above the action bar.
void DrawSimpsonNotice(const IntegrationInput& input);

// Draws the action bar and reads its keys until the user quits or goes back to the form
// (Alt-C, or "Exit" in the method menu).
toolkit::ActionEnd RunActionLoop(IntegrationInput& input);

// F over [lower, upper] on the graphics screen until a key; sampled only when Plotted is false.
void PlotIntegrand(float lower, float upper);

} // namespace topics::integration
