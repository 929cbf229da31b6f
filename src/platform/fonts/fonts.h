// The virtual PC's fonts: the code page 437 bitmap glyphs of text mode, the video BIOS and the
// graphics library's default font, and the graphics library's two stroked fonts.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::fonts {

// Code page 437 glyphs; one byte per pixel row, bit 7 is the leftmost pixel.
extern const std::uint8_t Glyph8x16[256][16]; // text mode and BIOS text on the graphics screen
extern const std::uint8_t Glyph8x8[256][8];   // the graphics library's default font
// The Unicode character shown for each code page 437 code in UTF-8 text dumps (0 -> U+0020).
extern const char32_t Cp437Unicode[256];

enum class StrokeFont { Triplex, Gothic };
using LineSink = void (*)(void* context, int x1, int y1, int x2, int y2);

// Draws text in a stroked font at magnification size (1..10, clamped) with the text's top-left
// at (x, y), pixel rows growing downwards; every stroke is handed to sink as one line segment.
// Text is plain ASCII; other codes draw as the blank advance of a space.
void DrawStrokeText(StrokeFont font, int size, int x, int y, std::string_view text, LineSink sink,
                    void* context);
// The advance of text in pixels; every stroke lies within [x, x + width].
int StrokeTextWidth(StrokeFont font, int size, std::string_view text);
// Pixels from the top of the tallest glyph to the lowest descender: strokes lie in [y, y + height).
int StrokeTextHeight(StrokeFont font, int size);

} // namespace platform::fonts
