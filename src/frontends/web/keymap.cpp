// Which key presses the program sees as extended keys, control codes or characters, and which end
// it, as in the window: Alt with a letter gives its scan code, Ctrl with a letter its control
// code, Ctrl-C and Ctrl-Break the break key; printable characters are typed as they are.
#include "frontends/web/keymap.h"

#include "platform/keys.h"

namespace frontends::web {

namespace {
namespace keys = platform::keys;

struct Named {
    std::string_view browser; // KeyboardEvent.key
    std::string_view script;  // the key script's name, which platform::keys::KeyByName knows
};

// The browser's names of the keys that have one; the keypad gives the same names with Num Lock
// off, and digits with it on.
constexpr Named NamedKeys[] = {
    {"Enter", "Enter"},
    {"Escape", "Esc"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
    {"Home", "Home"},
    {"ArrowUp", "Up"},
    {"PageUp", "PgUp"},
    {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"},
    {"End", "End"},
    {"ArrowDown", "Down"},
    {"PageDown", "PgDn"},
    {"Insert", "Ins"},
    {"Delete", "Del"},
};

// The letter of a letter key, from its physical name ("KeyH") when the layout gives none
// (Alt with a letter types other characters on some systems).
char Letter(const KeyPress& press) {
    if (press.key.size() == 1) {
        const char c = press.key[0];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return c;
        }
    }
    if (press.code.size() == 4 && press.code.substr(0, 3) == "Key") {
        return press.code[3];
    }
    return 0;
}

MappedKey Stroke(platform::KeyStroke stroke) { return {KeyAction::Key, stroke}; }
} // namespace

MappedKey MapNamedKey(std::string_view name, bool alt) {
    const auto stroke = keys::KeyByName(name);
    if (!stroke || alt) {
        return {};
    }
    return Stroke(*stroke);
}

MappedKey MapKey(const KeyPress& press) {
    if (press.ctrl && (press.code == "KeyC" || press.key == "Pause" || press.key == "Cancel")) {
        return {KeyAction::Break, {}};
    }
    for (const Named& named : NamedKeys) {
        if (named.browser == press.key) {
            return MapNamedKey(named.script, press.alt);
        }
    }
    const char letter = Letter(press);
    if (letter != 0 && press.alt && !press.ctrl) {
        return Stroke({0, static_cast<std::uint8_t>(keys::AltScan(letter))});
    }
    if (letter != 0 && press.ctrl && !press.alt) {
        return Stroke({static_cast<std::uint8_t>(keys::CtrlCode(letter)), 0});
    }
    if (press.alt || press.ctrl || press.key.size() != 1) {
        return {};
    }
    const auto c = static_cast<unsigned char>(press.key[0]);
    if (c < 0x20 || c > 0x7E) {
        return {};
    }
    return Stroke({c, 0});
}

} // namespace frontends::web
