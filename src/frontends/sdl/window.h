// The program in a desktop window: SDL2 on the main thread, the program on a thread of its own.
#pragma once

#include <string>

namespace frontends::sdl {

struct WindowOptions {
    std::string transcriptPath; // receives the transcript of what appears
    std::string sessionPath;    // receives the session as a key script when the program ends
    std::string playPath;       // a saved session or a key script to play
};

// Opens the window and runs program() on its own thread in a session (a fresh attached Machine
// for every instance a step back starts); returns the exit code, or 3 when the session could not
// be saved. A script to play that cannot be read or parsed is told on standard error with its
// line, and 2 is returned without a window. When no window can be opened, which includes SDL
// falling back on a video driver that shows nothing while SDL_VIDEODRIVER is not set: prints
// "Graphics error:" + the reason, then "Program terminated" (each with a line end) on stdout
// and returns 1.
int RunWindow(int (*program)(), const WindowOptions& options = {});

} // namespace frontends::sdl
