// SDL key presses to the console's key codes: an ordinary key is one code, an extended key is
// 0 with its PC scan code. Printable characters come from text input instead (key_codes.h), so
// that every keyboard layout types what its keys show.
#pragma once

#include <SDL.h>

#include "platform/host.h"

namespace frontends::sdl {

// Record (F12) starts or stops a recording, Picture (Print Screen) saves the screen, SaveSession
// (Shift-F12) saves the session, StepBack and StepForward (Ctrl-Left, Ctrl-Right) step through
// it, and PausePlay (Pause) pauses a playback: keys the program never reads, which the window
// keeps for itself like the fullscreen keys.
enum class KeyAction {
    None,
    Key,
    Break,
    Fullscreen,
    Record,
    Picture,
    SaveSession,
    StepBack,
    StepForward,
    PausePlay
};

struct MappedKey {
    KeyAction action = KeyAction::None;
    platform::KeyStroke key;
};

MappedKey MapKeyDown(const SDL_Keysym& keysym, bool repeat);
// Whether text typed with these modifiers (those of the key press that made it) is dropped:
// Alt and Ctrl combinations arrive as keys, and SDL reports their letters as text as well.
bool IgnoresText(Uint16 keyMods);

} // namespace frontends::sdl
