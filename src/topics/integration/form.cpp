// The form's layout and the fields as they stand on entry.
#include "topics/integration/form.h"

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/screen.h"

namespace topics::integration {

namespace colours = platform::colours;

namespace {
constexpr int LabelFg = colours::LightMagenta;
constexpr int BracketFg = colours::White;
constexpr int EntryBg = colours::LightGreen; // shown green: the text background takes three bits
constexpr int EntryFg = colours::White;
} // namespace

void DrawIntegrationForm() {
    platform::console::SetTextBackground(colours::Black);
    platform::console::SetTextColour(colours::Black);
    platform::console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, colours::LightGreen);
    toolkit::WriteCentred(4, "N U M E R I C A L    I N T E G R A T I O N");
    toolkit::WriteAt(1, 11, colours::Black, LabelFg, "F(x)");
    toolkit::WriteAt(6, 11, colours::Black, BracketFg, "[");
    toolkit::WriteAt(67, 11, colours::Black, BracketFg, "]");
    toolkit::WriteAt(1, 14, colours::Black, LabelFg, "Lower Limit");
    toolkit::WriteAt(13, 14, colours::Black, BracketFg, "[            ]");
    toolkit::WriteAt(1, 16, colours::Black, LabelFg, "Upper Limit");
    toolkit::WriteAt(13, 16, colours::Black, BracketFg, "[            ]");
    toolkit::WriteAt(1, 18, colours::Black, LabelFg, "# Intervals");
    toolkit::WriteAt(13, 18, colours::Black, BracketFg, "[   ]");
}

void WriteEntryTexts() {
    toolkit::WriteAt(7, 11, EntryBg, EntryFg, expr::FormulaText);
    toolkit::WriteAt(14, 14, EntryBg, EntryFg, "0           ");
    toolkit::WriteAt(14, 16, EntryBg, EntryFg, "0           ");
    toolkit::WriteAt(14, 18, EntryBg, EntryFg, "0  ");
}

} // namespace topics::integration
