// Key presses in the window: the extended keys and control codes the program sees, the break
// key, and the keys the window keeps for itself (fullscreen, recording, picture, the session).
#include "frontends/sdl/keymap.h"

#include <gtest/gtest.h>

namespace frontends::sdl {
namespace {

// Passes made-up SDL key presses to MapKeyDown and compares the action and, where the program gets
// a key, its code and scan. Extended keys come as code 0 with a scan, control characters as a code
// with scan 0. KeyAction::None covers presses that type a character, which arrives as text
// instead, and presses with no use. The last checks pass true for a key being held.
TEST(KeyMap, KeyPressesGiveTheConsoleCodes) {
    struct Case {
        const char* name;
        SDL_Keycode sym;
        Uint16 mods;
        KeyAction action;
        int code, scan;
    };
    constexpr Uint16 None = KMOD_NONE;
    // The modifiers decide between rows with the same key. Ctrl with a letter gives its place in
    // the alphabet, A being 1 and Z 26, but Ctrl-C is the break key and not 3. Only the left Alt
    // makes extended codes, since AltGr is needed to type characters on many layouts.
    const Case cases[] = {
        {"F1", SDLK_F1, None, KeyAction::Key, 0, 59},
        {"F10", SDLK_F10, None, KeyAction::Key, 0, 68},
        {"Home", SDLK_HOME, None, KeyAction::Key, 0, 71},
        {"PgDn", SDLK_PAGEDOWN, None, KeyAction::Key, 0, 81},
        {"Del", SDLK_DELETE, None, KeyAction::Key, 0, 83},
        {"keypad 8 without Num Lock", SDLK_KP_8, None, KeyAction::Key, 0, 72},
        {"keypad 8 with Num Lock types a digit", SDLK_KP_8, KMOD_NUM, KeyAction::None, 0, 0},
        {"left Alt-Q", SDLK_q, KMOD_LALT, KeyAction::Key, 0, 16},
        {"left Alt-H", SDLK_h, KMOD_LALT, KeyAction::Key, 0, 35},
        {"left Alt-M", SDLK_m, KMOD_LALT, KeyAction::Key, 0, 50},
        {"AltGr-Q types text", SDLK_q, KMOD_RALT, KeyAction::None, 0, 0},
        {"Alt-F1", SDLK_F1, KMOD_LALT, KeyAction::None, 0, 0},
        {"Ctrl-A", SDLK_a, KMOD_LCTRL, KeyAction::Key, 1, 0},
        {"Ctrl-Z", SDLK_z, KMOD_RCTRL, KeyAction::Key, 26, 0},
        {"Ctrl-C", SDLK_c, KMOD_LCTRL, KeyAction::Break, 0, 0},
        {"Ctrl-Pause", SDLK_PAUSE, KMOD_LCTRL, KeyAction::Break, 0, 0},
        {"Enter", SDLK_RETURN, None, KeyAction::Key, 13, 0},
        {"keypad Enter", SDLK_KP_ENTER, None, KeyAction::Key, 13, 0},
        {"Esc", SDLK_ESCAPE, None, KeyAction::Key, 27, 0},
        {"Backspace", SDLK_BACKSPACE, None, KeyAction::Key, 8, 0},
        {"Tab", SDLK_TAB, None, KeyAction::Key, 9, 0},
        {"F11", SDLK_F11, None, KeyAction::Fullscreen, 0, 0},
        {"Alt-Enter", SDLK_RETURN, KMOD_LALT, KeyAction::Fullscreen, 0, 0},
        {"a letter comes as text", SDLK_a, None, KeyAction::None, 0, 0},
        {"F12 records", SDLK_F12, None, KeyAction::Record, 0, 0},
        {"Alt-F12 records too", SDLK_F12, KMOD_LALT, KeyAction::Record, 0, 0},
        {"Print Screen saves a picture", SDLK_PRINTSCREEN, None, KeyAction::Picture, 0, 0},
        {"Shift-F12 saves the session", SDLK_F12, KMOD_LSHIFT, KeyAction::SaveSession, 0, 0},
        {"Ctrl-Left steps back", SDLK_LEFT, KMOD_LCTRL, KeyAction::StepBack, 0, 0},
        {"Ctrl-Right steps forward", SDLK_RIGHT, KMOD_RCTRL, KeyAction::StepForward, 0, 0},
        {"Left alone is the program's", SDLK_LEFT, None, KeyAction::Key, 0, 75},
        {"Shift-Right is the program's Right", SDLK_RIGHT, KMOD_LSHIFT, KeyAction::Key, 0, 77},
        {"Pause pauses a playback", SDLK_PAUSE, None, KeyAction::PausePlay, 0, 0},
    };
    for (const Case& c : cases) {
        // Zeroing the rest of the structure leaves only sym and mod to tell the rows apart.
        SDL_Keysym keysym{};
        keysym.sym = c.sym;
        keysym.mod = c.mods;
        const MappedKey mapped = MapKeyDown(keysym, false);
        EXPECT_EQ(mapped.action, c.action) << c.name;
        // For the other actions the code and scan columns are not compared.
        if (c.action == KeyAction::Key) {
            EXPECT_EQ(mapped.key.code, c.code) << c.name;
            EXPECT_EQ(mapped.key.scan, c.scan) << c.name;
        }
    }
    // Keyboards repeat a held key, and without this rule fullscreen would flip back and forth
    // until F11 is let go.
    SDL_Keysym f11{};
    f11.sym = SDLK_F11;
    EXPECT_EQ(MapKeyDown(f11, true).action, KeyAction::None) << "a held F11 toggles once";
    SDL_Keysym f12{};
    f12.sym = SDLK_F12;
    EXPECT_EQ(MapKeyDown(f12, true).action, KeyAction::None) << "a held F12 starts one recording";
}

} // namespace
} // namespace frontends::sdl
