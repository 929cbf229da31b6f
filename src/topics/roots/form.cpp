// The form's drawing and the fields as they stand on entry.
#include "topics/roots/form.h"

#include <string>

#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/screen.h"

namespace topics::roots {

namespace colours = platform::colours;

namespace {
constexpr int LabelFg = colours::LightMagenta;
constexpr int BracketFg = colours::White;
constexpr int EntryBg = colours::LightGreen; // shown green: a background keeps three bits
constexpr int EntryFg = colours::White;
} // namespace

void DrawRootForm() {
    platform::console::SetTextBackground(colours::Black);
    platform::console::SetTextColour(colours::Black);
    platform::console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, colours::LightGreen);
    toolkit::WriteCentred(4, "R O O T S   O F   N O N   L I N E A R   E Q U A T I O N S");
    toolkit::WriteAt(1, 11, colours::Black, LabelFg, "F(x)");
    toolkit::WriteAt(6, 11, colours::Black, BracketFg, "[");
    toolkit::WriteAt(67, 11, colours::Black, BracketFg, "]");
    toolkit::WriteAt(1, 14, colours::Black, LabelFg, "X-Low");
    toolkit::WriteAt(8, 14, colours::Black, BracketFg, "[            ]");
    toolkit::WriteAt(1, 16, colours::Black, LabelFg, "X-High");
    toolkit::WriteAt(8, 16, colours::Black, BracketFg, "[            ]");
    toolkit::WriteAt(1, 18, colours::Black, LabelFg, "Precision");
    toolkit::WriteAt(11, 18, colours::Black, BracketFg, "[         ]");
}

void WriteEntryTexts() {
    toolkit::WriteAt(7, 11, EntryBg, EntryFg, std::string(60, ' '));
    toolkit::WriteAt(9, 14, EntryBg, EntryFg, "0           ");
    toolkit::WriteAt(9, 16, EntryBg, EntryFg, "0           ");
    toolkit::WriteAt(12, 18, EntryBg, EntryFg, "0        ");
}

} // namespace topics::roots
