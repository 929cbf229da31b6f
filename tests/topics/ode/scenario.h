// Visits of the differential-equation topic through the real program.
#pragma once

#include <string>

#include "support/headless_run.h"

namespace ode_scenario {

// Enters the topic from the main menu, types keys, then breaks off the program: the run ends
// right after the last key wherever the program is.
inline testing_support::HeadlessRun Visit(const std::string& keys) {
    return testing_support::RunHeadless("<Down> <Down> <Enter> " + keys + " <Ctrl-Break>");
}

// The keys filling the whole form and passing it with Enter in the intervals field.
inline std::string Input(const std::string& formula, const std::string& xLow,
                         const std::string& xHigh, const std::string& y0,
                         const std::string& intervals) {
    return "\"" + formula + "\" <Enter> \"" + xLow + "\" <Enter> \"" + xHigh + "\" <Enter> \"" +
           y0 + "\" <Enter> \"" + intervals + "\" <Enter>";
}

} // namespace ode_scenario
