// The key script: typed text, named keys, waits, screen dumps, the parts to record, the steps
// back and forward, and what ties a key to the program's wait it answered (a saved session). A
// parsed script is held compactly, so that its memory grows with the script's size: a small
// record per item, a quoted text one item, the characters of texts and screen names in one pool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace frontends::session {

struct ScriptItem {
    enum class Kind : std::uint8_t {
        Key,
        Text,
        Break,
        Wait,
        Screen,
        Record,
        At,      // the next key answers the program's wait N, program time then MS
        Back,    // back to the step before the picture shown
        Forward, // on to the next step recorded
    } kind = Kind::Key;
    platform::KeyStroke key; // of a Key
    // Wait: milliseconds; Text, Screen: where its characters start; Record: 1 on, 0 off; At: its
    // moment's index in ScriptItems::moments.
    std::uint32_t value = 0;
    std::uint32_t length = 0; // Text, Screen: how many characters it has in the pool
};

// Of an at item: the program's wait (counted from 1: every delay, key poll and key wait) and the
// program time when it ended.
struct Moment {
    std::uint64_t wait = 0;
    std::int64_t ms = 0;
};

// The time of day at program time 0 of a script without a start item: 12:00:00.00.
constexpr std::int32_t NoonHundredths = 12 * 360000;

struct ScriptItems {
    std::vector<ScriptItem> list;
    std::string pool; // the characters of every Text and the name of every Screen, in order
    std::vector<Moment> moments;
    std::int32_t startHundredths = NoonHundredths; // start HH:MM:SS.hh
    std::int64_t seed = -1;                        // seed N, -1 without one

    // The characters a Text types, or the name of a Screen.
    std::string_view Characters(const ScriptItem& item) const {
        return std::string_view(pool).substr(item.value, item.length);
    }
};

struct ParsedScript {
    ScriptItems items;
    std::string error; // empty when the script is valid; then "line N: what"
};

// A UTF-8 byte-order mark at the start is passed over.
ParsedScript ParseScript(std::string_view text);

// Whether a recording of the script's run starts at once: unless its first record item is
// "record on" (record items alternate, as ParseScript checks).
bool RecordsFromStart(const ScriptItems& items);

} // namespace frontends::session
