// Turns display memory into the picture a person sees: 640 x 400 for the text screen,
// 640 x 480 for the graphics screen, as 0x00RRGGBB pixels or as palette numbers, whole or a
// rectangle at a time. Shared by every frontend.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace platform {

constexpr int TextPictureHeight = 400;
extern const std::uint32_t Palette[16];

// An inclusive rectangle of picture pixels; empty when left > right or top > bottom.
struct PictureBox {
    int left = 0, top = 0, right = -1, bottom = -1;
};

int PictureWidth(const Display& display);
int PictureHeight(const Display& display);
// blinkOn: blinking text and the cursor in their visible phase. out holds width x height.
void Render(const Display& display, bool blinkOn, bool cursorOn, std::uint32_t* out);
// The palette number (0..15) of each pixel of box (within 640 x 480) into out, which holds
// GraphWidth numbers a row; rows below the picture's height are 0, and out outside box is
// left as it is.
void RenderColours(const Display& display, bool blinkOn, bool cursorOn, const PictureBox& box,
                   std::uint8_t* out);
// A box holding every pixel whose colour differs between the blink phases (blinkOn and cursorOn
// both, or neither); empty when the picture is the same in both.
PictureBox BlinkBox(const Display& display);

} // namespace platform
