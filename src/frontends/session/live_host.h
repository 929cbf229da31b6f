// What a session asks of the host that runs the program live (the window, the page, a key
// script): to go on from a point a replay reached, to hold the program at a step until its user
// acts, and to hand over the user's session commands (back, forward, save).
#pragma once

#include <cstdint>

#include "platform/host.h"

namespace frontends::session {

enum class Command : std::uint8_t { None, Back, Forward, Save };

// How a hold at a step ended: a key is waiting (not taken: the program reads it next), a
// command, or the program must end (ExitRequested says how).
enum class HoldEnd : std::uint8_t { Key, Back, Forward, Save, Exit };

// Where a replay hands the program back to the live host.
struct ResumePoint {
    std::int64_t ms = 0;              // program time now
    std::int64_t lastKeyMs = -100000; // when the program last read a key
    std::uint64_t waitsDone = 0;      // the program's waits so far, this one not counted
};

class LiveHost : public platform::Host {
public:
    // The time of day at program time 0, in hundredths of a second since midnight.
    virtual std::int32_t DayStart() const = 0;
    // Program time and the keys' timing go on from point.
    virtual void Resume(const ResumePoint& point) = 0;
    // Blocks the program where it is until its user acts.
    virtual HoldEnd Hold() = 0;
    // The command given since the last call, if any.
    virtual Command TakeCommand() = 0;
};

// The time of day at program time ms, from a start in hundredths since midnight.
platform::TimeOfDay TimeOfDayAt(std::int32_t startHundredths, std::int64_t ms);

} // namespace frontends::session
