// Drawing the sort screen: bars by slot, counters, the explanation line and the header.
#include "topics/sorting/sort_screen.h"

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace topics::sorting {

namespace {
namespace graph = platform::graph;
namespace colours = platform::colours;

constexpr int CounterLabelX = 540;
// The value starts 72 pixels right of its label, exactly the nine 8-pixel characters of
// "COMPARES:".
constexpr int CounterValueX = 612;
constexpr int HeaderY = 8;
// Zero-based column of the "5" that ends KeyHelp, where ShowSortCounters writes the current
// figure. Rewording KeyHelp means moving this column too.
constexpr int SpeedFigureColumn = 73;
constexpr int MessageRow = 22;
constexpr int KeyHelpRow = 24;
constexpr int FirstSlotTop = 20;
// SlotTop accepts this slot, but SortValues holds no value for it, so its box needs an explicit
// right edge instead of BarRight.
constexpr int BandSlot = SlotCount + 1;

constexpr std::string_view KeyHelp =
    "F1 to stop   UP-Arrow to speed up   DOWN-Arrow to slow down     Speed =  5";

// The second counter's label, with the trailing blank some methods have.
constexpr std::string_view SecondLabels[MethodCount + 1] = {
    "", "SWAPS: ", "SWAPS:", "MOVES: ", "SWAPS: ", "SWAPS:", "SWAPS:", "SWAPS:", "SWAPS:",
};

int MessageY() { return MessageRow * toolkit::CharHeight + 6; }
int SecondCounterY() { return toolkit::CharHeight + HeaderY; }
// Goes through Get, so drawing or erasing a bar counts as a read of the slot. With 13 pixels per
// unit, a value of 10 ends at x = 130.
int BarRight(SortSession& session, int slot) { return session.values.Get(slot) * session.barUnit; }

// Clears the box from (0, top of slot) to (right, top + BarHeight).
void ClearSlotBox(const SortSession& session, int slot, int right) {
    const int top = SlotTop(session, slot);
    toolkit::ClearGraphBox(0, top, right, top + session.barHeight);
}
} // namespace

// In each case barHeight stays below CharHeight + barSpacing, the distance between slot tops, so
// clearing one bar spares its neighbours. The gap left is 3 pixels in mode 0, 4 in mode 1 and 2
// otherwise.
void SetBarGeometry(SortSession& session, int mode) {
    const int charHeight = toolkit::CharHeight;
    switch (mode) {
    case 0:
        session.barSpacing = 4;
        session.barHeight = charHeight + 1;
        break;
    case 1:
        session.barSpacing = 4;
        session.barHeight = charHeight;
        break;
    case 4:
        session.barSpacing = 2;
        session.barHeight = charHeight;
        break;
    default: // 2 and 5, and the modes that have no geometry of their own
        session.barSpacing = 5;
        session.barHeight = charHeight + 3;
        break;
    }
}

// With a CharHeight of 19 and a spacing of 5, slot 1 starts at 20, slot 2 at 44 and the band, slot
// 17, at 404.
int SlotTop(const SortSession& session, int slot) {
    return (slot - 1) * (toolkit::CharHeight + session.barSpacing) + FirstSlotTop;
}

void WriteClearedText(int x, int y, std::string_view text) {
    toolkit::ClearGraphRows(x, y);
    graph::DrawText(x, y, text);
}

// sortMethod indexes both label tables without a check, so it must be set to a menu number before
// this call.
void DrawSortHeader(const SortSession& session) {
    graph::SetColour(colours::Yellow);
    WriteClearedText(0, HeaderY, MethodTitles[session.sortMethod]);
    graph::SetColour(colours::Magenta);
    WriteClearedText(CounterLabelX, SecondCounterY(), SecondLabels[session.sortMethod]);
    WriteClearedText(CounterLabelX, HeaderY, "COMPARES:");
    graph::SetColour(colours::Yellow);
    WriteClearedText(0, KeyHelpRow * toolkit::CharHeight, KeyHelp);
    graph::SetColour(colours::Magenta);
}

void StartSortScreen(SortSession& session) {
    DrawSortHeader(session);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        DrawBar(session, slot, false);
    }
    // Drops the speed changes of the previous run, and comes before the wait so that the wait
    // already uses the initial pace.
    session.pace = session.initialPace;
    Record(session, ScreenStep::Wait, session.pace.pauseMs);
    platform::console::Delay(session.pace.pauseMs);
}

// Sets the fill but not the outline colour, which is whatever was set last; the text functions
// therefore go back to magenta when they finish. Nothing is cleared here, so a longer old bar must
// be erased first.
void DrawBar(SortSession& session, int slot, bool highlighted) {
    Record(session, ScreenStep::Bar, slot, highlighted);
    if (highlighted) {
        graph::SetFill(platform::FillPattern::LightBackSlashes, colours::Blue);
    } else {
        graph::SetFill(platform::FillPattern::LightSlashes, colours::Green);
    }
    const int top = SlotTop(session, slot);
    graph::FillBar(0, top, BarRight(session, slot), top + session.barHeight);
}

// The width comes from the value now in the slot, so call this before Set. If 10 were replaced by
// 4 first, only 52 of the old bar's 130 pixels would be cleared.
void EraseBar(SortSession& session, int slot) {
    Record(session, ScreenStep::Erase, slot);
    ClearSlotBox(session, slot, BarRight(session, slot));
}

void ClearBelowBars(SortSession& session) {
    Record(session, ScreenStep::ClearBelow);
    ClearSlotBox(session, BandSlot, graph::MaxX());
}

void ShowSortCounters(SortSession& session) {
    Record(session, ScreenStep::Counters);
    graph::SetColour(colours::Green);
    WriteClearedText(CounterValueX, HeaderY, toolkit::FormatInt(session.Compares, 0));
    WriteClearedText(CounterValueX, SecondCounterY(), toolkit::FormatInt(session.Swaps, 0));
    // A speed key taken by Poll shows here at the next call, since CountAndPoll draws the counters
    // before it polls.
    WriteClearedText(SpeedFigureColumn * toolkit::CharWidth, KeyHelpRow * toolkit::CharHeight,
                     toolkit::FormatInt(toolkit::SpeedFigure(session.pace), 0));
    graph::SetColour(colours::Magenta);
}

void ShowSortMessage(SortSession& session, int column, std::string_view text) {
    Record(session, ScreenStep::Message, column, false, text);
    // Clearing starts at column 1 whatever column the text gets, so a reply at column 28 also
    // removes an announcement written at column 1.
    toolkit::ClearGraphRows(toolkit::CharWidth, MessageY());
    graph::SetColour(colours::LightGreen);
    graph::DrawText(column * toolkit::CharWidth, MessageY(), text);
    graph::SetColour(colours::Magenta);
}

} // namespace topics::sorting
