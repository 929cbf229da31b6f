// The search screen: the framed word list, the pointer arrows, the token beside a slot, the
// header with the counter and key help, and the message line. Positions are graphics text
// cells (col, row) from 0; slot k of the list is on row k + 5.
#pragma once

#include <string_view>

#include "toolkit/cell_text.h"
#include "topics/search/session.h"

namespace topics::search {

using toolkit::CellText;

// A frame around slots top..bottom and all sixteen words, in cyan (left as the colour).
void DrawWordList(const SearchSession& session, int top, int bottom);
// Clears the inside of the list area, arrows included.
void ClearWordList();
// "--> " and " <--" beside slot in green; the drawing colour is magenta afterwards.
void ShowPointerArrows(int slot);
void HidePointerArrows(int slot);
// Moves the token beside slot (white), removing it from the slot it was beside.
void ShowToken(SearchSession& session, int slot);
void HideToken(const SearchSession& session);
// The counter label, the column titles and the key-help line; magenta afterwards.
void DrawSearchHeader();
// Compares and the speed figure, each over a cleared strip; magenta afterwards.
void ShowSearchCounters(const SearchSession& session);
// The explanation line, replacing the one before.
void ShowSearchMessage(std::string_view text, int colour);

} // namespace topics::search
