// The stages of a visit: the welcome screen, the method menu and the frame of one method run.
#pragma once

#include "topics/sorting/session.h"

namespace topics::sorting {

// The welcome in the triplex font with the speed rating, two seconds; sets the initial pace.
void ShowSortWelcome(SortSession& session);
// The method menu until a digit is pressed; returns it ('0'..'9'). Leaves the screen clear
// and no key waiting.
char ChooseSortMethod();
// One run of method 1..8: new data, the animation, and the cost table unless F1 stopped it.
void RunSortMethod(SortSession& session, int method);

} // namespace topics::sorting
