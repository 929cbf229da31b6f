// The action bar under a checked root form, with the plot of F and the method menu it opens.
#pragma once

#include "toolkit/action_bar.h"
#include "topics/roots/form.h"

namespace topics::roots {

// The action bar, with Alt-P when the input is Valid and Alt-R when it CanSolve, until the user
// quits or goes back to the fields.
toolkit::ActionEnd RunActionLoop(RootInput& input);
// Alt-P: F over [xLow, xHigh] on the graphics screen, sampled only when Plotted is false;
// returns in text mode after a key.
void PlotRootFunction(float xLow, float xHigh);
// The "Find Root Using :" bar for the screening's verdict, until its "Exit" is chosen; every
// method chosen runs in graphics mode and the bar opens again on it.
void RunMethodMenu(RootInput& input, bool fMonotone, bool slopeMonotone);

} // namespace topics::roots
