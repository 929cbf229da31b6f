// Video BIOS services on display page 0: the hardware cursor, a character with attribute
// written without moving the cursor, and the cursor's scan lines.
#pragma once

namespace platform::bios {

void SetCursor(int col, int row); // 1-based screen cell
void WriteCharAttr(unsigned char ch, int attr);
void SetCursorLines(int start, int end); // low bytes used; start with bit 5 set hides it
// Console text from now on goes through the BIOS, so it also shows on the graphics screen.
void RouteConsole(bool throughBios);
// Writes ch with attr into cell (col, row) of whichever screen is shown (no cursor move).
void PutCell(int col, int row, unsigned char ch, int attr);

} // namespace platform::bios
