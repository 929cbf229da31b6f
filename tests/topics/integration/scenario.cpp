// Typed text as a key-script item, and the keys that fill the integration form from the main
// menu.
#include "topics/integration/scenario.h"

namespace integration_tests {

std::string Typed(const std::string& text) {
    std::string typed = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            typed += '\\';
        }
        typed += c;
    }
    return typed + "\" ";
}

std::string FillForm(const std::string& formula, const std::string& lower, const std::string& upper,
                     const std::string& intervals) {
    std::string keys = "<Down> <Enter> ";
    for (const std::string* text : {&formula, &lower, &upper, &intervals}) {
        if (!text->empty()) {
            keys += Typed(*text);
        }
        keys += "<Enter> ";
    }
    return keys;
}

} // namespace integration_tests
