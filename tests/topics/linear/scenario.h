// Visits of the linear-systems topic through the real program, and the keys that take a
// screen in every pause of an elimination.
#pragma once

#include <string>

#include "support/headless_run.h"

namespace linear_scenario {

// Enters the topic (item 4 of the main menu), types keys, then breaks off the program.
inline testing_support::HeadlessRun Visit(const std::string& keys) {
    return testing_support::RunHeadless("<Down> <Down> <Down> <Enter> " + keys + " <Ctrl-Break>");
}

// Keys for an elimination that switch to step mode in its first pause and take a screen
// <prefix>N in every pause N from 2 to last. The wait lets the poll that follows a step-mode
// key pass before the next screen.
inline std::string StepScreens(const std::string& prefix, int last) {
    std::string keys = "\"0\" ";
    for (int p = 2; p <= last; ++p) {
        keys += "screen " + prefix + std::to_string(p) + " <Space> wait 2 ";
    }
    return keys;
}

} // namespace linear_scenario
