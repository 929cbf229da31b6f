// The key script of the headless host: typed text, named keys, waits, screen dumps and the parts
// to record. A parsed script is held compactly, so that its memory grows with the script's size:
// a small record per item, a quoted text one item, and the characters of texts and screen names
// in one pool.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace frontends::headless {

struct ScriptItem {
    enum class Kind : std::uint8_t { Key, Text, Break, Wait, Screen, Record } kind = Kind::Key;
    platform::KeyStroke key; // of a Key
    // Wait: milliseconds; Text, Screen: where its characters start; Record: 1 on, 0 off.
    std::uint32_t value = 0;
    std::uint32_t length = 0; // Text, Screen: how many characters it has in the pool
};

struct ScriptItems {
    std::vector<ScriptItem> list;
    std::string pool; // the characters of every Text and the name of every Screen, in order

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

} // namespace frontends::headless
