// The sort screen: the method's title, the counters, one horizontal bar per value in slots
// 1..16 (slot 17 is the band under them), the explanation line and the key-help line with the
// speed figure. Pixel positions; text in the default 8 x 8 font.
#pragma once

#include <string_view>

#include "topics/sorting/session.h"

namespace topics::sorting {

// BarSpacing and BarHeight of graphics mode (0, 1, 2, 4 and 5; the VGA values for others).
void SetBarGeometry(SortSession& session, int mode);
int SlotTop(const SortSession& session, int slot); // slot 1..17

// Title, counter labels and key-help line of session.sortMethod; leaves colour 5.
void DrawSortHeader(const SortSession& session);
// The header, all sixteen bars, the pace reset to the initial pace, then a wait of one pause.
void StartSortScreen(SortSession& session);

// The bar of the value now in slot: light blue back-slashes when highlighted, green slashes
// otherwise, outlined in the drawing colour.
void DrawBar(SortSession& session, int slot, bool highlighted);
// Clears the box of the bar the value now in slot has.
void EraseBar(SortSession& session, int slot);
void ClearBelowBars(SortSession& session);
// The two counters and the speed figure, in green; leaves colour 5.
void ShowSortCounters(SortSession& session);
// Replaces the explanation line with text from the text column; leaves colour 5.
void ShowSortMessage(SortSession& session, int column, std::string_view text);
// Clears the strip under (x, y) as the toolkit does, then writes text there.
void WriteClearedText(int x, int y, std::string_view text);

} // namespace topics::sorting
