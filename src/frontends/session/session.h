// A recorded session: what the program got from its host at its waits (every key it read, the
// program time where it differs from the rules, a break), with the time of day it started at
// and its random seed, written as a key script that replays it exactly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frontends/session/script.h"
#include "platform/host.h"

namespace frontends::session {

struct Event {
    enum class Kind : std::uint8_t { Time, Key, Break } kind = Kind::Time;
    std::uint64_t wait = 0; // the program's wait it came at, counted from 1
    std::int64_t ms = 0;    // program time when that wait ended
    platform::KeyStroke key;
};

struct Session {
    std::int32_t startHundredths = NoonHundredths; // the time of day at program time 0
    std::int64_t seed = -1;                        // a fixed random seed, or -1
    std::vector<Event> events;                     // by wait
};

// The session as a key script: a comment, start, seed when fixed, then one at item a line.
std::string SessionText(const Session& session);

// How a script writes the key: its name in <>, a printable character in quotes, or <Code-N> and
// <Scan-N> for a code or an extended key without a name.
std::string KeyText(const platform::KeyStroke& key);

// "HH:MM:SS.hh" of hundredths since midnight, as the start item takes it.
std::string DayTimeText(std::int32_t hundredths);

} // namespace frontends::session
