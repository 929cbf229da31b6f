// The action bar under a checked differential-equation form and the method menu it opens.
#pragma once

#include "topics/ode/form.h"

namespace topics::ode {

enum class ActionEnd { Quit, Corrections };

// Row 25 of the passed form: Esc Exit, Alt-H Help, Alt-C Corrections, Alt-D Solve.
void DrawActionBar();
// Reads the action keys until the user quits or goes back to the form (Alt-C, or "Exit" in
// the method menu).
ActionEnd RunActionLoop(OdeInput& input);

} // namespace topics::ode
