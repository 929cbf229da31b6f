// The pause and the key poll between the methods' steps.
#include "topics/sorting/steps.h"

#include "platform/console.h"

namespace topics::sorting {

void Wait(SortSession& session, int divisor, int times) {
    const int ms = times * (session.pace.pauseMs / divisor);
    Record(session, ScreenStep::Wait, ms);
    platform::console::Delay(ms);
}

bool Poll(SortSession& session) {
    Record(session, ScreenStep::Poll);
    return toolkit::PollArrowKeys(session.pace);
}

} // namespace topics::sorting
