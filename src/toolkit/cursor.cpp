// The text cursor's shape, and the cursor position kept across a trip to the graphics screen.
#include "platform/bios.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace {
int SavedCol = 1;
int SavedRow = 1;
constexpr int HiddenStartLine = 0x20; // bit 5 of the start line hides the cursor
} // namespace

void SetCursorShape(int start, int end) {
    platform::console::SetTextColour(platform::colours::White);
    platform::bios::SetCursorLines(start & 0xFF, end & 0xFF);
}

void CursorOff() { SetCursorShape(HiddenStartLine, 0); }

void CursorOn() { SetCursorShape(6, 7); }

void SaveTextCursor() {
    SavedCol = platform::console::CursorCol();
    SavedRow = platform::console::CursorRow();
}

void ForgetTextCursor() {
    SavedCol = 1;
    SavedRow = 1;
}

void BackToText() {
    platform::graph::RestoreTextMode(); // leaves an already shown text screen alone
    platform::console::MoveCursor(SavedCol, SavedRow);
}

} // namespace toolkit
