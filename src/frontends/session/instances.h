// Running the program in a session: a fresh instance on a reset machine at the start and after
// every step back, until one ends.
#pragma once

#include "frontends/session/session_host.h"
#include "platform/machine.h"

namespace frontends::session {

// Runs program() on machine attached to host, again from a reset machine each time a step back
// restarts it; returns the exit code of the instance that ended. The program puts its own
// modules back to their start when it starts (shell::Main).
int RunInstances(platform::Machine& machine, SessionHost& host, int (*program)());

} // namespace frontends::session
