// The input choice and the two ways of filling the values, on the graphics screen.
#include "topics/sorting/input.h"

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/cell_text.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "toolkit/section_frame.h"

namespace topics::sorting {

namespace {
namespace graph = platform::graph;
namespace colours = platform::colours;
namespace console = platform::console;

constexpr int RandomValueCount = MaxValue - 1; // random values stop short of 40
// A typed line ends one column short of the right edge: the echo of a full line and the
// cursor after it stay on the one row, which an 80th character would wrap and clear.
constexpr int EntryLineLength = platform::TextCols - 1;

// The question in magenta on every pass.
constexpr toolkit::InputQuestion InputChoice{"WOULD YOU LIKE TO CREATE YOUR OWN INPUT ? ",
                                             "OR SHALL I MAKE A NICE RANDOM SELECTION FOR YOU ?",
                                             toolkit::Redraw::OwnColour,
                                             "F1 = SELECT         F2 = RANDOM"};

// A typed number in 1..40, or nothing for anything else (no number, beyond the 16-bit range).
bool Acceptable(const std::optional<long>& number) {
    return number && *number >= MinValue && *number <= MaxValue;
}
} // namespace

void ChooseSortInput(SortSession& session) {
    toolkit::ChooseSectionInput(
        InputChoice, [&session] { EnterSortValues(session); },
        [&session] { RandomSortValues(session); });
}

void EnterSortValues(SortSession& session) {
    const int w = toolkit::CharWidth;
    const int h = toolkit::CharHeight;
    console::ClearScreen();
    graph::ClearDevice();
    toolkit::CellText({4, 4}, colours::LightBlue, "PLEASE ENTER 16 INTEGERS FROM 1 TO 40");
    // The console echoes the typed lines in a window of the top row only: moving down a line
    // per entry, it would scroll the whole screen up after the 25th.
    console::SetWindow(1, 1, platform::TextCols, 1);
    int count = 0;
    while (count < SlotCount) {
        toolkit::ClearGraphRows(15 * w, 6 * h);
        // A key the line cannot keep beeps, so nothing typed goes without a sign.
        const std::optional<long> number = console::ReadNumber(EntryLineLength, toolkit::Beep);
        if (!Acceptable(number)) {
            toolkit::CellText({6, 6}, colours::Red, "invalid data");
            continue;
        }
        ++count;
        session.values.Set(count, static_cast<std::int16_t>(*number));
        toolkit::CellText({3, count + 6}, colours::Magenta, toolkit::FormatInt(*number, 0));
        toolkit::ClearGraphRows(4 * w, 6 * h);
    }
    console::SetWindow(1, 1, platform::TextCols, platform::TextRows);
    graph::ClearDevice();
    // Words typed beyond the sixteenth value and keys typed ahead go; the next run asks anew.
    console::DiscardNumberInput();
    toolkit::DiscardWaitingKeys();
}

void RandomSortValues(SortSession& session) {
    platform::Randomize();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        session.values.Set(slot,
                           static_cast<std::int16_t>(platform::RandomBelow(RandomValueCount) + 1));
    }
}

} // namespace topics::sorting
