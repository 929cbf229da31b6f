// A fixed key script run as the monkey runs its random ones, for the tests of the hazards:
// the whole program in a child process with every check of the monkey, and the dumps of the
// script's screens.
#pragma once

#include <string>
#include <vector>

#include "monkey/run.h"

namespace monkey {

// The keys a key script presses (a quoted text one per character).
int KeysIn(const std::string& script);

// Runs script with the seed in a folder of the current test's own; a run that breaks any rule
// of the monkey fails the test with the verdict. what names the case in that message.
Outcome CheckedRun(const std::string& what, const std::string& script, unsigned seed = 1);

// A fixed script whose last screen, named shown, must show some texts and not others.
struct ShownCase {
    const char* what;
    std::string keys;
    std::vector<std::string> shown;
    std::vector<std::string> absent = {};
};
// Runs each case with CheckedRun and checks its screen shown.
void ExpectShown(const std::vector<ShownCase>& cases);

// The folder of the current test under the working folder (or under MONKEY_OUT when set).
std::string TestFolder();

} // namespace monkey
