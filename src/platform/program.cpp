// Program end: the exit actions, last registered first, and the unwinding to the entry point.
#include "platform/program.h"

#include "platform/machine.h"

namespace platform {

void AddExitAction(std::function<void()> action) { Pc().exitActions.push_back(std::move(action)); }

void EndProgram(int code) { throw ProgramExit{code}; }

int RunProgram(const std::function<void()>& body) {
    int code = 0;
    try {
        body();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    auto& actions = Pc().exitActions;
    while (!actions.empty()) {
        auto action = std::move(actions.back());
        actions.pop_back();
        try {
            action();
        } catch (const ProgramExit&) {
            // An exit action that waits may meet a second break; the first code stands.
        }
    }
    PresentIfChanged();
    return code;
}

} // namespace platform
