// The time of day on program time, the same in the live hosts and in a replay.
#include "frontends/session/live_host.h"

namespace frontends::session {

platform::TimeOfDay TimeOfDayAt(std::int32_t startHundredths, std::int64_t ms) {
    const std::int64_t hundredths = startHundredths + ms / 10;
    platform::TimeOfDay time;
    time.hours = static_cast<int>((hundredths / 360000) % 24);
    time.minutes = static_cast<int>((hundredths / 6000) % 60);
    time.seconds = static_cast<int>((hundredths / 100) % 60);
    time.hundredths = static_cast<int>(hundredths % 100);
    return time;
}

} // namespace frontends::session
