// The program in a desktop window: SDL2 on the main thread, the program on a thread of its own.
#pragma once

#include <string>

namespace frontends::sdl {

// Opens the window and runs program() on its own thread with a fresh attached Machine; returns
// the exit code. When no window can be opened, which includes SDL falling back on a video driver
// that shows nothing while SDL_VIDEODRIVER is not set: prints "Graphics error:" + the reason,
// then "Program terminated" (each with a line end) on stdout and returns 1. transcriptPath, when
// given, receives the transcript of what appears.
int RunWindow(int (*program)(), const std::string& transcriptPath = {});

} // namespace frontends::sdl
