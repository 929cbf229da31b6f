// Which key presses the program sees as extended keys or control codes, which end it, and
// which the window keeps for itself (fullscreen).
#include "frontends/sdl/keymap.h"

#include "frontends/sdl/key_codes.h"

namespace frontends::sdl {

namespace {
struct Extended {
    SDL_Keycode sym;
    std::uint8_t scan;
    bool keypad; // a keypad key: extended only with Num Lock off
};

constexpr Extended ExtendedKeys[] = {
    {SDLK_F1, 59, false},     {SDLK_F2, 60, false},     {SDLK_F3, 61, false},
    {SDLK_F4, 62, false},     {SDLK_F5, 63, false},     {SDLK_F6, 64, false},
    {SDLK_F7, 65, false},     {SDLK_F8, 66, false},     {SDLK_F9, 67, false},
    {SDLK_F10, 68, false},    {SDLK_HOME, 71, false},   {SDLK_UP, 72, false},
    {SDLK_PAGEUP, 73, false}, {SDLK_LEFT, 75, false},   {SDLK_RIGHT, 77, false},
    {SDLK_END, 79, false},    {SDLK_DOWN, 80, false},   {SDLK_PAGEDOWN, 81, false},
    {SDLK_INSERT, 82, false}, {SDLK_DELETE, 83, false}, {SDLK_KP_7, 71, true},
    {SDLK_KP_8, 72, true},    {SDLK_KP_9, 73, true},    {SDLK_KP_4, 75, true},
    {SDLK_KP_6, 77, true},    {SDLK_KP_1, 79, true},    {SDLK_KP_2, 80, true},
    {SDLK_KP_3, 81, true},    {SDLK_KP_0, 82, true},    {SDLK_KP_PERIOD, 83, true},
};

MappedKey Code(std::uint8_t code) {
    return {KeyAction::Key, {code, 0}};
}
MappedKey Scan(std::uint8_t scan) {
    return {KeyAction::Key, {0, scan}};
}

// Right Alt stays with the layout (AltGr types characters); only the left Alt makes Alt keys.
bool AltHeld(Uint16 mods) {
    return (mods & KMOD_LALT) != 0;
}
bool CtrlHeld(Uint16 mods) {
    return (mods & KMOD_CTRL) != 0;
}
} // namespace

MappedKey MapKeyDown(const SDL_Keysym& keysym, bool repeat) {
    const SDL_Keycode sym = keysym.sym;
    const Uint16 mods = keysym.mod;
    const bool alt = AltHeld(mods);
    const bool ctrl = CtrlHeld(mods) && !alt;

    if (sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mods & KMOD_ALT))) {
        return {repeat ? KeyAction::None : KeyAction::Fullscreen, {}};
    }
    if (CtrlHeld(mods) && (sym == SDLK_c || sym == SDLK_PAUSE || sym == SDLK_CANCEL)) {
        return {KeyAction::Break, {}};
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
        return Scan(static_cast<std::uint8_t>(AltLetterScan(static_cast<char>(sym))));
    }
    if (letter && ctrl) {
        return Code(static_cast<std::uint8_t>(sym - SDLK_a + 1));
    }
    if (alt) {
        return {};
    }
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Code(13);
    case SDLK_ESCAPE:
        return Code(27);
    case SDLK_BACKSPACE:
        return Code(8);
    case SDLK_TAB:
        return Code(9);
    default:
        return {};
    }
}

bool IgnoresText(Uint16 keyMods) {
    // Ctrl with right Alt is how some systems report AltGr, which does type text.
    return AltHeld(keyMods) || (CtrlHeld(keyMods) && (keyMods & KMOD_RALT) == 0);
}

} // namespace frontends::sdl
