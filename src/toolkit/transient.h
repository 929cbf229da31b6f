// Prompts and messages that come and go over the graphics screen: what they cover is kept
// and put back when they go, so the picture beneath is as it was before. On the text screen
// nothing is kept and they are cleared as before.
#pragma once

#include <cstdint>

namespace toolkit {

// Keeps cells col..lastCol of row (1-based; lastCol clamped to 80) while the graphics screen
// is shown; 0, keeping nothing, on the text screen.
std::uint32_t KeepUnder(int col, int lastCol, int row);
// Takes away a prompt written at (col, row): puts back what KeepUnder kept, or, with nothing
// kept, ClearLineFrom(col, row). Either way the cursor ends at (col, row), black on black.
void ClearPrompt(int col, int row, std::uint32_t kept);

} // namespace toolkit
