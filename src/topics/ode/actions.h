// The action bar under a checked differential-equation form and the method menu it opens.
#pragma once

#include "toolkit/action_bar.h"
#include "topics/ode/form.h"

namespace topics::ode {

// Draws the action bar of the passed form (Esc Exit, Alt-H Help, Alt-C Corrections, Alt-D
// Solve) and reads its keys until the user quits or goes back to the form (Alt-C, or "Exit"
// in the method menu).
toolkit::ActionEnd RunActionLoop(OdeInput& input);

} // namespace topics::ode
