// The single-line field editor of the input forms, the yes/no question and the two
// "press a key" waits (text screen and graphics screen).
#pragma once

#include <string>
#include <string_view>

#include "toolkit/code_set.h"
#include "toolkit/keys.h"

namespace toolkit {

// Characters a field accepts.
inline constexpr CodeSet FormulaChars = CodeRange(32, 125);
inline constexpr CodeSet RealChars = CodeRange('0', '9') | CodeSet{'+', '-', '.', 'E', 'e'};
inline constexpr CodeSet DigitChars = CodeRange('0', '9');
// Extended keys that end a form field: Alt-H, Up, Left, Right, Down.
inline constexpr CodeSet FieldExitKeys = {keys::AltH, keys::Up, keys::Left, keys::Right,
                                          keys::Down};
// End codes after which EditField keeps the old value: Esc, Alt-H.
inline constexpr CodeSet CancelKeys = {keys::Esc, keys::AltH};

// Edits a new text of at most maxLen characters (1..60) at (col, row), starting empty. Ends
// on Enter, Esc, an extended key in exitKeys, or a character typed into a full field (which
// is dropped). value becomes the typed text unless nothing was typed or key is in CancelKeys;
// the field then shows value in yellow. extExit: an extended key in exitKeys ended the edit.
// key: 27 after Esc, else the scan code of the last extended key read (0 if none). Leaves
// light grey on black.
void EditField(int col, int row, int maxLen, const CodeSet& exitKeys, bool& extExit, int& key,
               const CodeSet& allowed, std::string& value);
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
