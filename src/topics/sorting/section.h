// The frame of one method run, entered from the method menu.
#pragma once

#include "topics/sorting/session.h"

namespace topics::sorting {

// One run of method 1..8: new data, the animation, and the cost table unless F1 stopped it.
void RunSortMethod(SortSession& session, int method);

} // namespace topics::sorting
