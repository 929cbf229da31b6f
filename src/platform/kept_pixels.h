// Rectangles of the graphics screen put aside and restored: what a transient text covers,
// pixels and text items alike, comes back exactly when it goes.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace platform {

// Keeps the screen rectangle (inclusive pixels) and the glyphs its pixels show. Returns a
// serial for RestorePixels or ForgetPixels, or 0 when nothing was kept: an empty rectangle,
// one of more than MaxKeptPixels, or every slot in use.
std::uint32_t KeepPixels(Display& display, int left, int top, int right, int bottom);
// Puts a kept rectangle back and frees its slot: its pixels, and the text items they showed,
// are as they were when it was kept. A serial dropped by a clear or a mode change does nothing.
void RestorePixels(Display& display, std::uint32_t serial);
// Frees a kept rectangle without restoring it.
void ForgetPixels(Display& display, std::uint32_t serial);

} // namespace platform
