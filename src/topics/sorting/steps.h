// The words the methods are told in: highlight and unhighlight a bar, settle a pair of bars
// back to normal, wait a fraction of the pause, poll the keys, show the counters.
#pragma once

#include <string_view>

#include "topics/sorting/session.h"
#include "topics/sorting/sort_screen.h"

namespace topics::sorting {

inline void Highlight(SortSession& session, int slot) { DrawBar(session, slot, true); }

inline void Unhighlight(SortSession& session, int slot) {
    EraseBar(session, slot);
    DrawBar(session, slot, false);
}

inline void HighlightRange(SortSession& session, int from, int to) {
    for (int slot = from; slot <= to; ++slot) {
        Highlight(session, slot);
    }
}

inline void UnhighlightRange(SortSession& session, int from, int to) {
    for (int slot = from; slot <= to; ++slot) {
        Unhighlight(session, slot);
    }
}

// Erases both bars, then draws both in normal style, in the order given.
inline void Settle(SortSession& session, int first, int second) {
    EraseBar(session, first);
    EraseBar(session, second);
    DrawBar(session, first, false);
    DrawBar(session, second, false);
}

inline void Message(SortSession& session, int column, std::string_view text) {
    ShowSortMessage(session, column, text);
}

// Waits times × Pause div divisor milliseconds (wait P/divisor, or 2 × Pause).
void Wait(SortSession& session, int divisor, int times = 1);
// PollSortKeys: takes at most one waiting key; true when it was F1 and the run must stop.
bool Poll(SortSession& session);
inline void Counters(SortSession& session) { ShowSortCounters(session); }
// The counters, then Poll: true when the run must stop.
inline bool CountAndPoll(SortSession& session) {
    Counters(session);
    return Poll(session);
}

} // namespace topics::sorting
