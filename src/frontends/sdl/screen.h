// The window and its picture. Both blink phases of each new frame are rendered once; drawing
// then paints, scaled, only the bands of rows that differ from what the window shows, so a
// cursor blink repaints one cell and a frame that changed little costs little.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace frontends::sdl {

struct Screen {
    SDL_Window* window = nullptr;
    std::vector<std::uint32_t> phases[2]; // 640 x 480 at most: [0] blinking parts shown
    int pictureHeightPx = 0;
    bool blinks = false;              // the two phases differ
    std::vector<std::uint32_t> shown; // the picture the window shows now, unscaled
    int shownHeightPx = 0;            // 0: nothing valid shown
    int shownWidthPx = 0, shownSurfaceHeightPx = 0;
    std::vector<std::uint32_t> scaledRow;          // one row of the window's width
    int windowedWidthPx = 0, windowedHeightPx = 0; // the size to return to from fullscreen
};

// Creates the window (twice 640 x 480 where the screen has room); false with SDL's reason.
bool OpenScreen(Screen& screen, std::string& error);
void CloseScreen(Screen& screen);
// Renders a new frame into both phases.
void ShowFrame(Screen& screen, const platform::Display& frame);
// Brings the window up to date with the kept frame in the given phase; repaint redraws all
// (after an expose, a resize or a mode switch).
void DrawScreen(Screen& screen, bool blinkOn, bool repaint);
void ToggleFullscreen(Screen& screen);

} // namespace frontends::sdl
