// Video BIOS services on page 0.
#include "platform/bios.h"

#include "platform/machine.h"
#include "platform/screen_memory.h"

namespace platform::bios {

// A position off the screen is ignored and the cursor stays put. The text window plays no part
// here, though the console writes from this same cursor.
void SetCursor(int col, int row) {
    Display& display = Pc().display;
    if (col < 1 || col > TextCols || row < 1 || row > TextRows) {
        return;
    }
    display.cursorCol = col - 1;
    display.cursorRow = row - 1;
    Touch();
}

void WriteCharAttr(unsigned char ch, int attr) {
    const Display& display = Pc().display;
    const char text = static_cast<char>(ch);
    screen::PutRun(display.cursorCol, display.cursorRow, std::string_view(&text, 1),
                   static_cast<std::uint8_t>(attr));
}

void SetCursorLines(int start, int end) {
    Display& display = Pc().display;
    display.cursorStart = start & 0xFF;
    display.cursorEnd = end & 0xFF;
    // Only the low five bits of each scan line are compared: 6 and 7 show the cursor, 7 and 6 hide
    // it, and a start of 0x20 hides it whatever the end is.
    display.cursorHidden = (display.cursorStart & 0x20) != 0 ||
                           (display.cursorStart & 0x1F) > (display.cursorEnd & 0x1F);
    Touch();
}

void RouteConsole(bool throughBios) { Pc().console.throughBios = throughBios; }

void PutCell(int col, int row, unsigned char ch, int attr) {
    SetCursor(col, row);
    WriteCharAttr(ch, attr);
}

} // namespace platform::bios
