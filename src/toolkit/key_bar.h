// Key help lines of the forms on row 25: keys in yellow, their meaning in magenta.
#pragma once

#include <string_view>

namespace toolkit {

struct KeyHelp {
    int col;
    std::string_view text;
    int colour;
};

// Clears row 25 and writes each piece at its column on black.
void DrawKeyBar(const KeyHelp* items, int count);
// The form key bar of the formula topics: Esc Exit, Alt-H Help, Enter, the arrows Next Field.
void DrawFormKeyBar();

} // namespace toolkit
