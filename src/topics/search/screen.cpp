// Drawing the search screen. Text on the graphics screen only sets the pixels of its
// characters, so everything is erased by clearing an area first.
#include "topics/search/screen.h"

#include <string>

#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace topics::search {

namespace graph = platform::graph;
namespace colours = platform::colours;
using toolkit::CharHeight;
using toolkit::CharWidth;

namespace {
// A word of 20 letters fills columns 6 to 25, between the left arrow in 2 to 5 and the right arrow
// in 27 to 30, all inside the frame edge at 31. Moving one of these columns means checking the
// others.
constexpr int WordCol = 6;
constexpr int LeftArrowCol = 2;
constexpr int RightArrowCol = 27;
constexpr int ArrowWidth = 4; // characters
constexpr int TokenCol = 34;
constexpr int ListRightCol = 31;
constexpr int CounterRow = 8;
constexpr int CounterLabelCol = 60;
// The label's 11 characters fill columns 60 to 70, so the count starts right after them.
constexpr int CounterCol = 71;
constexpr int MessageRow = 23;
constexpr int KeyHelpRow = 24;
constexpr int SpeedCol = 74;

// Slot 1 lands on row 6, below the titles, and slot 16 on row 21, above the message line.
constexpr int RowOf(int slot) { return slot + 5; }

// Clears the box of count cells from (col, row) through a clipping viewport.
void ClearCells(int col, int row, int count) {
    toolkit::ClearGraphBox(col * CharWidth, row * CharHeight, (col + count) * CharWidth - 1,
                           (row + 1) * CharHeight - 1, true);
}
} // namespace

void DrawWordList(const SearchSession& session, int top, int bottom) {
    graph::SetColour(colours::Cyan);
    graph::DrawRect(0, RowOf(top) * CharHeight - 2, ListRightCol * CharWidth,
                    (RowOf(bottom) + 1) * CharHeight);
    // top and bottom move only the frame: discarded words are drawn too. Nothing is erased here,
    // so an earlier frame remains unless the caller clears it.
    for (int k = 1; k <= WordCount; ++k) {
        CellText({WordCol, RowOf(k)}, colours::Cyan, session.words[k]);
    }
}

void ClearWordList() {
    // Starting at pixel 1 and ending one short of the right edge spares the side lines, while the
    // cross lines of a narrowed frame inside the list are wiped.
    toolkit::ClearGraphBox(1, RowOf(1) * CharHeight, ListRightCol * CharWidth - 1,
                           (RowOf(WordCount) + 1) * CharHeight, true);
}

void ShowPointerArrows(int slot) {
    CellText({LeftArrowCol, RowOf(slot)}, colours::Green, "--> ");
    CellText({RightArrowCol, RowOf(slot)}, colours::Green, " <--");
    graph::SetColour(colours::Magenta);
}

void HidePointerArrows(int slot) {
    ClearCells(LeftArrowCol, RowOf(slot), ArrowWidth);
    ClearCells(RightArrowCol, RowOf(slot), ArrowWidth);
}

void HideToken(const SearchSession& session) {
    if (session.tokenRow != 0) {
        toolkit::ClearGraphRows(TokenCol * CharWidth, RowOf(session.tokenRow) * CharHeight);
    }
}

void ShowToken(SearchSession& session, int slot) {
    // The old slot must be cleared before tokenRow changes: going from slot 1 to slot 8 wipes row
    // 6, then writes on row 13.
    HideToken(session);
    session.tokenRow = slot;
    CellText({TokenCol, RowOf(slot)}, colours::White, session.token);
}

void DrawSearchHeader() {
    CellText({CounterLabelCol, CounterRow}, colours::Magenta, "COMPARES : ");
    CellText({WordCol, 3}, colours::LightCyan, "LIST");
    CellText({WordCol, 4}, colours::LightCyan, "----");
    CellText({TokenCol, 3}, colours::LightGreen, "TOKEN");
    CellText({TokenCol, 4}, colours::LightGreen, "-----");
    // The last trailing blank falls in column 74, over the speed figure, but does not wipe it,
    // since text only sets pixels.
    CellText({1, KeyHelpRow}, colours::Yellow,
             "F1 to stop   UP-Arrow to speed up   DOWN-Arrow to slow down     Speed =   ");
    graph::SetColour(colours::Magenta);
}

void ShowSearchCounters(const SearchSession& session) {
    toolkit::ClearGraphRows(CounterCol * CharWidth, CounterRow * CharHeight);
    CellText({CounterCol, CounterRow}, colours::Yellow, std::to_string(session.compares));
    const int figure = toolkit::SpeedFigure(session.pace);
    toolkit::ClearGraphRows(SpeedCol * CharWidth, KeyHelpRow * CharHeight);
    CellText({SpeedCol, KeyHelpRow}, colours::Red, std::to_string(figure));
    graph::SetColour(colours::Magenta);
}

void ShowSearchMessage(std::string_view text, int colour) {
    // A shorter text would leave the tail of a longer one showing, so the line is cleared first.
    toolkit::ClearGraphRows(CharWidth, MessageRow * CharHeight);
    CellText({1, MessageRow}, colour, text);
}

} // namespace topics::search
