// The yes/no question and the two "press a key" waits, on the text screen and on the graphics
// screen, where what their text covers is put back when they go.
#pragma once

#include <string_view>

namespace toolkit {

// Waits for one key and takes both codes of an extended one, so that none is left for what
// reads next; returns its first code (0 for an extended key).
int TakeKey();
// Writes prompt at (col, row) in the current colours, reads one key (both codes of an
// extended key, which declines), clears the line from (col, row). False when the answer was
// Y or y (true means the user declined). On the graphics screen, AskYesNo and WaitAnyKey put
// back what their text covered instead of clearing the line.
bool AskYesNo(int col, int row, std::string_view prompt);
// WriteAt, waits for a key (both codes of an extended key), then ClearLineFrom(col, row).
void WaitAnyKey(int col, int row, int bg, int fg, std::string_view text);
// Graphics text at pixel (col * CharWidth, row * CharHeight) in the current graphics colour
// and text style, then waits for a key; bg and fg are not used, nothing is erased.
void WaitKeyGraphics(int col, int row, int bg, int fg, std::string_view text);

} // namespace toolkit
