// Coloured text at a text position, centred titles, cleared lines, messages with a beep, box
// frames, the cursor shape, the graphics text strip and the reading of one key. Positions are
// (column 1..80, row 1..25). Each operation leaves the console colours as its contract says,
// and callers writing plain console text afterwards rely on that.
#pragma once

#include <string_view>

namespace toolkit {

// Writes the first 80 characters of text at (col, row) in bg/fg; leaves green on black.
void WriteAt(int col, int row, int bg, int fg, std::string_view text);
// White on black, from column (80 - length) div 2 (at least 1); leaves green on black.
void WriteCentred(int row, std::string_view text);
// Clears from (col, row) to the end of the line; cursor stays there, colours black on black.
void ClearLineFrom(int col, int row);
// Clears the console window (the whole screen unless a caller narrowed it) black on black and
// leaves those colours.
void ClearScreenBlack();
// WriteAt, then Beep; unless ms is 0, after ms milliseconds blanks the first (at most 60)
// cells of the message again, green on black; on the graphics screen it puts back instead
// what the whole message covered.
void ShowMessage(int col, int row, int bg, int fg, int ms, std::string_view text);
// 430 Hz for 250 ms.
void Beep();

// Writes ch with attr into cell (col, row) through the video BIOS: no cursor advance, no
// scrolling, so (80, 25) can be written. Cells off the 80 x 25 grid are ignored.
void PutCharAttr(int col, int row, int attr, unsigned char ch);
// Frame of border style 0..7 (0 blank, 1 single, 2 double, ..., 7 solid blocks); the inside
// is left as it is. attr carries both colours (foreground in bits 0-3, background in 4-6).
void DrawFrame(int style, int left, int top, int right, int bottom, int attr);

// Foreground to white, then the cursor's scan lines (low bytes).
void SetCursorShape(int start, int end);
void CursorOff();
void CursorOn(); // underline cursor, lines 6 to 7
void SaveTextCursor();
// The saved position back to (1, 1), as at program start.
void ForgetTextCursor();
// Back to text mode unless the display is already there, then the cursor to the position
// remembered by SaveTextCursor.
void BackToText();

// Clears the box from (left, top) to (right, bottom) on the graphics screen; the viewport is
// then the whole screen, clipping as clipAfter says.
void ClearGraphBox(int left, int top, int right, int bottom, bool clipAfter = false);
// Clears, on the graphics screen, the strip one text row high from one character left of
// pixel (px, py) to the right edge, clamped to the screen; the viewport is then the whole
// screen without clipping.
void ClearGraphRows(int px, int py);

// Waits for a key: for an extended key extended = true and code = its scan code, otherwise
// extended = false and code = the character code.
void ReadKeyEx(bool& extended, int& code);

} // namespace toolkit
