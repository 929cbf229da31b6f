// Drawing a key help line on row 25 from its table, and the forms' own line (Esc, Alt-H,
// Enter, the arrows).
#include "toolkit/key_bar.h"

#include <iterator>

#include "platform/colours.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace colours = platform::colours;

void DrawKeyBar(const KeyHelp* items, int count) {
    ClearLineFrom(1, 25);
    for (int i = 0; i < count; ++i) {
        WriteAt(items[i].col, 25, colours::Black, items[i].colour, items[i].text);
    }
}

void DrawFormKeyBar() {
    static const KeyHelp items[] = {
        {1, "Esc", colours::Yellow},
        {5, "Exit", colours::Magenta},
        {11, "Alt-H", colours::Yellow},
        {17, "Help", colours::Magenta},
        {23, "\x11\xCD\xBE", colours::Yellow},
        {27, "Enter", colours::Magenta},
        {34, "\x18\x19\x1A\x1B", colours::Yellow},
        {39, "Next Field", colours::Magenta},
    };
    DrawKeyBar(items, static_cast<int>(std::size(items)));
}

} // namespace toolkit
