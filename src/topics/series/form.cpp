// The picture of a function screen's form: the header with the function's title, the labels
// and brackets of its two fields, and its key line.
#include <iterator>

#include "platform/colours.h"
#include "toolkit/form_fields.h"
#include "toolkit/key_bar.h"
#include "toolkit/screen.h"
#include "topics/series/form.h"

namespace topics::series {

namespace colours = platform::colours;

namespace {
constexpr int SolidFrame = 7;
constexpr toolkit::FormText Labels[] = {{5, 8, "Z"}, {45, 8, "# Terms"}};
constexpr toolkit::FormText Brackets[] = {{7, 8, "[            ]"}, {53, 8, "[   ]"}};
} // namespace

void DrawSeriesHeader(std::string_view title) {
    toolkit::ClearScreenBlack();
    toolkit::DrawFrame(SolidFrame, 5, 1, 74, 5, colours::LightGreen);
    toolkit::WriteCentred(3, title);
    toolkit::WriteFormTexts(Labels, Brackets);
}

void ShowInputKeys() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", colours::Yellow},
        {5, "Exit", colours::Magenta},
        {11, "Alt-H", colours::Yellow},
        {17, "Help", colours::Magenta},
        {23, "\x11\xCD\xBE", colours::Yellow}, // the Enter key
        {27, "Enter", colours::Magenta},
        {34, "\x18\x19\x1A\x1B", colours::Yellow}, // the four arrows
        {39, "Other Field", colours::Magenta},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

} // namespace topics::series
