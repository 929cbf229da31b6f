// Keys that drive the integration topic through the real program.
#pragma once

#include <string>

namespace integration_tests {

// Keys that enter the topic from the main menu and fill the four fields, each ended with
// Enter; an empty text leaves its field untouched.
std::string FillForm(const std::string& formula, const std::string& lower, const std::string& upper,
                     const std::string& intervals);
// The script typing of text: "text" with quotes and backslashes escaped.
std::string Typed(const std::string& text);

} // namespace integration_tests
