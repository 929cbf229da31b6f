// The one rule of recording time: of a wait for a key only the first second is kept.
#include "frontends/capture/recording_clock.h"

#include <algorithm>

namespace frontends::capture {

namespace {
// How much of a stretch of stretchMs the recording keeps.
std::int64_t Kept(const RecordingClock& clock, std::int64_t stretchMs, bool waitingForKey) {
    if (!waitingForKey) {
        return stretchMs;
    }
    const std::int64_t room = std::max<std::int64_t>(MaxRecordedKeyWaitMs - clock.waitedMs, 0);
    return std::min(stretchMs, room);
}
} // namespace

void PassTime(RecordingClock& clock, std::int64_t programMs, bool waitingForKey) {
    const std::int64_t stretchMs = std::max<std::int64_t>(programMs - clock.programMs, 0);
    clock.recordedMs += Kept(clock, stretchMs, waitingForKey);
    clock.waitedMs = waitingForKey ? clock.waitedMs + stretchMs : 0;
    clock.programMs = std::max(programMs, clock.programMs);
}

void EndKeyWait(RecordingClock& clock) { clock.waitedMs = 0; }

std::int64_t RecordedAt(const RecordingClock& clock, std::int64_t programMs, bool waitingForKey) {
    const std::int64_t stretchMs = std::max<std::int64_t>(programMs - clock.programMs, 0);
    return clock.recordedMs + Kept(clock, stretchMs, waitingForKey);
}

} // namespace frontends::capture
