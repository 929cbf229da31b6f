// The eight animated methods. Each runs on the sort screen right after StartSortScreen with the
// counters at 0, sorts session.values into ascending order while it explains its steps, and
// returns true; it returns false at once when a key poll saw F1.
#pragma once

#include "topics/sorting/session.h"

namespace topics::sorting {

bool SelectionSortDemo(SortSession& session);
bool ImprovedSelectionSortDemo(SortSession& session);
bool InsertionSortDemo(SortSession& session);
bool BubbleSortDemo(SortSession& session);
bool CocktailShakerDemo(SortSession& session);
bool ShellSortDemo(SortSession& session);
bool ImprovedBubbleSortDemo(SortSession& session);
bool QuickSortDemo(SortSession& session);

// The body of method 1..8.
bool RunMethodBody(SortSession& session, int method);

// How a pair step waits and ends: the bubble sort's and Shellsort's (with the extra wait in
// an exchange), the cocktail shaker's two passes (the backward one draws b before a), and the
// improved bubble sort's (counters after the comparison, no closing wait).
enum class PairVariant { Bubble, ShakerForward, ShakerBackward, ImprovedBubble };

struct PairResult {
    bool stop = false;
    bool exchanged = false;
};

// Compares slots a and b (a must end up with the smaller value) and exchanges them when the
// value in a is greater, counting one comparison and, for an exchange, one swap.
PairResult PairStep(SortSession& session, int a, int b, PairVariant variant);

} // namespace topics::sorting
