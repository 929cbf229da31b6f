// Turns display memory into the picture a person sees: 640 x 400 for the text screen,
// 640 x 480 for the graphics screen, 0x00RRGGBB pixels. Shared by every frontend.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace platform {

constexpr int TextPictureHeight = 400;
extern const std::uint32_t Palette[16];

int PictureWidth(const Display& display);
int PictureHeight(const Display& display);
// blinkOn: blinking text and the cursor in their visible phase. out holds width x height.
void Render(const Display& display, bool blinkOn, bool cursorOn, std::uint32_t* out);

} // namespace platform
