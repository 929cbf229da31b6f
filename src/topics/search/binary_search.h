// One run of the section: new words and token, the sort, then the animated binary search.
#pragma once

#include "topics/search/session.h"

namespace topics::search {

// Reads the words and the token, sorts, and searches step by step until the token is found
// or shown absent (then waits for a key), or until F1 at a poll point.
void RunBinarySearch(SearchSession& session);

} // namespace topics::search
