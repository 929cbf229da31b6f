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

// Keeps what the cell rectangle (0-based, inclusive, on the 8 x 16 grid) shows on the graphics
// screen, pixels and text items, so a text written over it can be taken away without a trace.
// Returns 0, and keeps nothing, in text mode or when the rectangle cannot be kept.
std::uint32_t KeepCells(int left, int top, int right, int bottom);
// Puts back what KeepCells kept (nothing for 0 or a rectangle a mode change dropped).
void RestoreCells(std::uint32_t kept);
// Lets go of what KeepCells kept, leaving the screen as it is.
void ForgetCells(std::uint32_t kept);

// The text screen's cells, kept across a page that clears the whole screen.
struct TextScreenCopy {
    std::uint8_t ch[25][80];
    std::uint8_t attr[25][80];
};
void KeepTextScreen(TextScreenCopy& kept);
// Puts back the rows top..bottom (0-based, inclusive) of what KeepTextScreen kept; text mode only.
void RestoreTextRows(const TextScreenCopy& kept, int top, int bottom);

} // namespace platform::screen
