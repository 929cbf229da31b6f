// Filling the sixteen values: the choice between typed and random data, the typed entry through
// the console's number input, and the random values 1..39.
#pragma once

#include "topics/sorting/session.h"

namespace topics::sorting {

constexpr int MinValue = 1;
constexpr int MaxValue = 40;

// Asks F1 (typed) or F2 (random) until one of them is pressed, fills the values, then clears
// the graphics screen and discards the waiting keys.
void ChooseSortInput(SortSession& session);
// Reads values until sixteen in 1..40 are accepted; anything else shows "invalid data". A
// typed line holds at most 79 characters; a key past them, a control or an extended key beeps.
void EnterSortValues(SortSession& session);
// Seeds the generator from the time of day; sixteen values 1..39, repeats allowed.
void RandomSortValues(SortSession& session);

} // namespace topics::sorting
