// Browser key presses to the console's key codes, by the names the browser gives a key
// (KeyboardEvent.key and .code), and the on-screen keys by their script names: the same codes as
// the window's, from the one key table.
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
// A key by its name in the key script ("Esc", "Up", "F1"; platform::keys::KeyByName), as the
// page's on-screen keys send it: nothing with Alt held, as Alt with an extended key gives
// nothing in the window, and the key itself with Ctrl held.
MappedKey MapNamedKey(std::string_view name, bool alt);

} // namespace frontends::web
