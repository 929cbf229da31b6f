// Pixel-level drawing shared by the graphics layer's files: the clipping box, clipped
// pixels, clipped Bresenham lines and pattern-filled rectangles. Coordinates here are screen
// pixels held in 64 bits, so any int a caller passes plus a viewport offset fits.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace platform::graph::raster {

// An inclusive rectangle of screen pixels; empty when left > right or top > bottom.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

// Where drawing may land: the viewport when it clips, otherwise the whole screen.
Box ClipBox();
Box ViewportBox();
// The part of a rectangle (any order of corners) inside clip; may be empty.
Box Intersect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const Box& clip);
bool IsEmpty(const Box& box);
// Counts a drawing whose screen extent (any order of corners) passes the screen's edges while
// no clipping viewport holds it; a text counts whatever the clipping (Machine::overruns).
void NoteReach(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
               bool text = false);

// Line dash patterns: bit 15 is the first pixel of each run of 16 along the line.
std::uint16_t DashPattern(LineStyle style);

// ink: the text item whose glyph the pixel then shows (display.h), 0 for plain drawing.
void Plot(std::int64_t x, std::int64_t y, int colour, const Box& clip, int ink = 0);
// Pixels left..right (left <= right) of row y, as Plot sets each of them.
void Span(std::int64_t left, std::int64_t right, std::int64_t y, int colour, const Box& clip,
          int ink = 0);
// The pixels of the Bresenham line between the two points whose pattern bit is set;
// thickness 3 adds a pixel on each side across the line. Only the visible run is walked.
void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour,
          std::uint16_t pattern, int thickness, const Box& clip, int ink = 0);
// Fills box (already clipped) with an 8 x 8 pattern aligned to screen coordinates:
// set bits get colour, clear bits 0. rows[y & 7], bit 7 = x & 7 == 0. The glyphs of text
// items there are erased.
void FillBox(const Box& box, const std::uint8_t* rows, int colour);

} // namespace platform::graph::raster
