// Drawing a key help line on row 25 from its table, and the forms' own line (Esc, Alt-H,
// Enter, the arrows).
#include "toolkit/key_bar.h"

#include <iterator>

#include "toolkit/screen.h"

namespace toolkit {

void DrawKeyBar(const KeyHelp* items, int count) {
    ClearLineFrom(1, 25);
    for (int i = 0; i < count; ++i) {
        WriteAt(items[i].col, 25, 0, items[i].colour, items[i].text);
    }
}

void DrawFormKeyBar() {
    static const KeyHelp items[] = {
        {1, "Esc", 14},
        {5, "Exit", 5},
        {11, "Alt-H", 14},
        {17, "Help", 5},
        {23, "\x11\xCD\xBE", 14},
        {27, "Enter", 5},
        {34, "\x18\x19\x1A\x1B", 14},
        {39, "Next Field", 5},
    };
    DrawKeyBar(items, static_cast<int>(std::size(items)));
}

} // namespace toolkit
