// Keeping what a transient text covers, through the cell layer of the virtual PC.
#include "toolkit/transient.h"

#include <algorithm>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/screen_memory.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace {
constexpr int LastCol = 80;
} // namespace

std::uint32_t KeepUnder(int col, int lastCol, int row) {
    return platform::screen::KeepCells(col - 1, row - 1, std::min(lastCol, LastCol) - 1, row - 1);
}

void ClearPrompt(int col, int row, std::uint32_t kept) {
    if (kept == 0) {
        ClearLineFrom(col, row);
        return;
    }
    platform::screen::RestoreCells(kept);
    platform::console::MoveCursor(col, row);
    platform::console::SetTextBackground(platform::colours::Black);
    platform::console::SetTextColour(platform::colours::Black);
}

} // namespace toolkit
