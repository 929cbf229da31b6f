// The searching section: sixteen words typed or made at random, sorted, and an animated binary
// search for a typed word, all on the graphics screen.
#pragma once

namespace topics::search {

// The section's entry from the main menu; returns in text mode when the user picks "Exit".
void RunSearchingSection();

} // namespace topics::search
