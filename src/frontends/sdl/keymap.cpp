// Which key presses the program sees as extended keys or control codes, which end it, and
// which the window keeps for itself (fullscreen, recordings and pictures, the session's keys).
#include "frontends/sdl/keymap.h"

#include "platform/keys.h"

namespace frontends::sdl {

namespace {
namespace keys = platform::keys;

struct Extended {
    SDL_Keycode sym;
    std::uint8_t scan;
    bool keypad; // a keypad key: extended only with Num Lock off
};

constexpr Extended ExtendedKeys[] = {
    {SDLK_F1, keys::F1, false},       {SDLK_F2, keys::F2, false},
    {SDLK_F3, keys::F3, false},       {SDLK_F4, keys::F4, false},
    {SDLK_F5, keys::F5, false},       {SDLK_F6, keys::F6, false},
    {SDLK_F7, keys::F7, false},       {SDLK_F8, keys::F8, false},
    {SDLK_F9, keys::F9, false},       {SDLK_F10, keys::F10, false},
    {SDLK_HOME, keys::Home, false},   {SDLK_UP, keys::Up, false},
    {SDLK_PAGEUP, keys::PgUp, false}, {SDLK_LEFT, keys::Left, false},
    {SDLK_RIGHT, keys::Right, false}, {SDLK_END, keys::End, false},
    {SDLK_DOWN, keys::Down, false},   {SDLK_PAGEDOWN, keys::PgDn, false},
    {SDLK_INSERT, keys::Ins, false},  {SDLK_DELETE, keys::Del, false},
    {SDLK_KP_7, keys::Home, true},    {SDLK_KP_8, keys::Up, true},
    {SDLK_KP_9, keys::PgUp, true},    {SDLK_KP_4, keys::Left, true},
    {SDLK_KP_6, keys::Right, true},   {SDLK_KP_1, keys::End, true},
    {SDLK_KP_2, keys::Down, true},    {SDLK_KP_3, keys::PgDn, true},
    {SDLK_KP_0, keys::Ins, true},     {SDLK_KP_PERIOD, keys::Del, true},
};

MappedKey Code(std::uint8_t code) { return {KeyAction::Key, {code, 0}}; }
MappedKey Scan(std::uint8_t scan) { return {KeyAction::Key, {0, scan}}; }

// Right Alt stays with the layout (AltGr types characters); only the left Alt makes Alt keys.
bool AltHeld(Uint16 mods) { return (mods & KMOD_LALT) != 0; }
bool CtrlHeld(Uint16 mods) { return (mods & KMOD_CTRL) != 0; }
} // namespace

MappedKey MapKeyDown(const SDL_Keysym& keysym, bool repeat) {
    const SDL_Keycode sym = keysym.sym;
    const Uint16 mods = keysym.mod;
    const bool alt = AltHeld(mods);
    const bool ctrl = CtrlHeld(mods) && !alt;

    if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mods & KMOD_ALT))) {
        return {repeat ? KeyAction::None : KeyAction::Fullscreen, {}};
    }
    if (sym == SDLK_F12 || sym == SDLK_PRINTSCREEN) {
        const KeyAction action = sym == SDLK_PRINTSCREEN    ? KeyAction::Picture
                                 : (mods & KMOD_SHIFT) != 0 ? KeyAction::SaveSession
                                                            : KeyAction::Record;
        return {repeat ? KeyAction::None : action, {}};
    }
    if (CtrlHeld(mods) && (sym == SDLK_c || sym == SDLK_PAUSE || sym == SDLK_CANCEL)) {
        return {KeyAction::Break, {}};
    }
    if (sym == SDLK_PAUSE) {
        return {repeat ? KeyAction::None : KeyAction::PausePlay, {}};
    }
    // Held, they step on: one step a repeat.
    if (ctrl && (sym == SDLK_LEFT || sym == SDLK_RIGHT)) {
        return {sym == SDLK_LEFT ? KeyAction::StepBack : KeyAction::StepForward, {}};
    }
    for (const Extended& key : ExtendedKeys) {
        if (key.sym == sym) {
            if (alt || (key.keypad && (mods & KMOD_NUM))) {
                return {};
            }
            return Scan(key.scan);
        }
    }
    const bool letter = sym >= SDLK_a && sym <= SDLK_z;
    if (letter && alt && !CtrlHeld(mods)) {
        return Scan(static_cast<std::uint8_t>(keys::AltScan(static_cast<char>(sym))));
    }
    if (letter && ctrl) {
        return Code(static_cast<std::uint8_t>(keys::CtrlCode(static_cast<char>(sym))));
    }
    if (alt) {
        return {};
    }
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Code(keys::Enter);
    case SDLK_ESCAPE:
        return Code(keys::Esc);
    case SDLK_BACKSPACE:
        return Code(keys::Backspace);
    case SDLK_TAB:
        return Code(keys::Tab);
    default:
        return {};
    }
}

bool IgnoresText(Uint16 keyMods) {
    // Ctrl with right Alt is how some systems report AltGr, which does type text.
    return AltHeld(keyMods) || (CtrlHeld(keyMods) && (keyMods & KMOD_RALT) == 0);
}

} // namespace frontends::sdl
