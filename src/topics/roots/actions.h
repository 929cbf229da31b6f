// The action bar under a checked root form, with the plot of F and the method menu it opens.
#pragma once

#include "topics/roots/form.h"

namespace topics::roots {

enum class ActionEnd { Quit, Corrections };
// Row 25: the keys the action loop accepts for the input's Valid and CanSolve.
void DrawActionBar(const RootInput& input);
// The keys of the action bar until the user quits or goes back to the fields.
ActionEnd RunActionLoop(RootInput& input);
// Alt-P: F over [xLow, xHigh] on the graphics screen, sampled only when Plotted is false;
// returns in text mode after a key.
void PlotRootFunction(float xLow, float xHigh);
// The "Find Root Using :" bar for the screening's verdict, until its "Exit" is chosen; every
// method chosen runs in graphics mode and the bar opens again on it.
void RunMethodMenu(RootInput& input, bool fMonotone, bool slopeMonotone);

} // namespace topics::roots
