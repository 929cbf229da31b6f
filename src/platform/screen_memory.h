// Cell-level access to whichever screen is shown, for the console and the video BIOS:
// text mode writes character cells, graphics mode draws 8 x 16 BIOS glyphs into pixels.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform::screen {

// Writes the characters of text with attr from cell (col, row) rightwards (0-based, no wrap);
// on the graphics screen this is one BIOS text item.
void PutRun(int col, int row, std::string_view text, std::uint8_t attr);
// Fills the cell rectangle (0-based, inclusive) with blanks of attr.
void FillCells(int left, int top, int right, int bottom, std::uint8_t attr);
// Moves the cell rows top..bottom of columns left..right by one row up (lines > 0) or down,
// filling the freed row with blanks of attr.
void ScrollCells(int left, int top, int right, int bottom, int lines, std::uint8_t attr);

} // namespace platform::screen
