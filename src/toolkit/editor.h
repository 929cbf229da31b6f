// The single-line field editor of the input forms: the characters a field accepts, the keys
// that end it, and the edit itself.
#pragma once

#include <string>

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

} // namespace toolkit
