// Browser key presses to the console's key codes, by the names the browser gives a key
// (KeyboardEvent.key and .code): the same codes as the window's, from the one key table.
#pragma once

#include <string_view>

#include "platform/host.h"

namespace frontends::web {

enum class KeyAction { None, Key, Break };

struct MappedKey {
    KeyAction action = KeyAction::None;
    platform::KeyStroke key;
};

struct KeyPress {
    std::string_view key;  // "a", "A", "Enter", "ArrowUp", "F1", ...
    std::string_view code; // the physical key: "KeyA", "Numpad8", "Pause", ...
    bool alt = false;      // the left Alt only: AltGr types characters
    bool ctrl = false;
};

MappedKey MapKey(const KeyPress& press);

} // namespace frontends::web
