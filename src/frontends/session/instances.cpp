// The restart of the program instance, caught where it was started.
#include "frontends/session/instances.h"

namespace frontends::session {

int RunInstances(platform::Machine& machine, SessionHost& host, int (*program)()) {
    for (bool first = true;; first = false) {
        if (!first) {
            platform::ResetMachine(machine);
        }
        platform::Attach(machine, host);
        host.BeginInstance();
        try {
            return program();
        } catch (const Restart&) {
            // A step back: the next instance is replayed up to its step.
        }
    }
}

} // namespace frontends::session
