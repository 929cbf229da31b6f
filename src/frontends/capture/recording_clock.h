// Program time as a recording plays it back: every millisecond counts, except that a long wait
// for a key is cut to its first second. Shared by the headless host and the window.
#pragma once

#include <cstdint>

namespace frontends::capture {

// The most of one wait for a key that a recording keeps.
constexpr std::int64_t MaxRecordedKeyWaitMs = 1000;

struct RecordingClock {
    std::int64_t programMs = 0;  // program time last passed
    std::int64_t recordedMs = 0; // recording time at programMs
    std::int64_t waitedMs = 0;   // program time the key wait going on at programMs has lasted
};

// Program time moves on to programMs (never back); the stretch since the last call was spent
// waiting for a key or not. A stretch spent otherwise ends the wait.
void PassTime(RecordingClock& clock, std::int64_t programMs, bool waitingForKey);
// A key read or a new picture ends the wait going on.
void EndKeyWait(RecordingClock& clock);
// The recording time at programMs (not before clock.programMs) were the stretch since spent as
// said; the clock is left as it is.
std::int64_t RecordedAt(const RecordingClock& clock, std::int64_t programMs, bool waitingForKey);

} // namespace frontends::capture
