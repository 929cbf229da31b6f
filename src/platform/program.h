// Ending the program: exit actions and the exit code. Ending unwinds to the entry point as
// an exception, so the break key works from inside any blocking call.
#pragma once

#include <functional>

namespace platform {

struct ProgramExit {
    int code;
};

// Adds an action to run at program end, before the ones added earlier.
void AddExitAction(std::function<void()> action);
[[noreturn]] void EndProgram(int code);
// Runs body, catches the program end, runs the exit actions; returns the exit code.
int RunProgram(const std::function<void()>& body);

} // namespace platform
