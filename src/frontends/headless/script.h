// The key script of the headless host: typed text, named keys, waits and screen dumps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace frontends::headless {

struct ScriptItem {
    enum class Kind { Key, Break, Wait, Screen } kind = Kind::Key;
    platform::KeyStroke key;
    int waitMs = 0;
    std::string name;       // of a Screen item
};

struct ParsedScript {
    std::vector<ScriptItem> items;
    std::string error;      // empty when the script is valid
};

ParsedScript ParseScript(std::string_view text);
// The code(s) of a key name as written between < and >, e.g. "Alt-H" or "F10".
std::optional<platform::KeyStroke> KeyByName(std::string_view name);

} // namespace frontends::headless
