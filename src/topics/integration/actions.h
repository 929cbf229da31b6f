// The action bar under a checked integration form, its loop and the plot of the integrand.
#pragma once

#include "topics/integration/form.h"

namespace topics::integration {

enum class ActionEnd { Quit, Corrections };

// The action bar, and before it the notice for an odd count.
void DrawSimpsonNotice(const IntegrationInput& input);
void DrawActionBar();

// Reads the action keys until the user quits or goes back to the form (Alt-C, or "Exit" in
// the method menu).
ActionEnd RunActionLoop(IntegrationInput& input);

// F over [lower, upper] on the graphics screen until a key; sampled only when Plotted is false.
void PlotIntegrand(float lower, float upper);

} // namespace topics::integration
