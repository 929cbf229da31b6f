// The sorting section: sixteen small integers sorted by eight animated methods on the graphics
// screen, with their own speed keys, and the measured cost beside the textbook cost.
#pragma once

namespace topics::sorting {

// The section's entry from the main menu; returns in text mode, cursor hidden, after "EXIT".
void RunSortingSection();

} // namespace topics::sorting
