// Box frames drawn cell by cell through the video BIOS from a table of border styles.
#include <cstdint>

#include "platform/bios.h"
#include "platform/display.h"
#include "platform/machine.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace {
// Per style, code page 437: top-left, top, top-right, right, bottom-right, bottom,
// bottom-left, left.
constexpr std::uint8_t FrameChars[8][8] = {
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
    {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3},
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA},
    {0xDA, 0xC4, 0xBF, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3},
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xC4, 0xD3, 0xBA},
    {0xD5, 0xCD, 0xBB, 0xBA, 0xBD, 0xC4, 0xC0, 0xB3},
    {0xD6, 0xC4, 0xBF, 0xB3, 0xBE, 0xCD, 0xC8, 0xBA},
    {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB, 0xDB},
};
// The order matches the columns of FrameChars, clockwise from the top-left corner, so changing one
// without the other puts wrong pieces on the border.
enum Part { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
} // namespace

void PutCharAttr(int col, int row, int attr, unsigned char ch) {
    // The range test comes before any BIOS call, so a cell off the grid leaves the cursor alone,
    // and a frame partly off the screen still shows its other cells.
    if (col < 1 || col > platform::TextCols || row < 1 || row > platform::TextRows) {
        platform::NoteOffScreen();
        return;
    }
    platform::bios::SetCursor(col, row);
    // Only the low byte of attr is used: 0x11E is written as 0x1E.
    platform::bios::WriteCharAttr(ch, attr & 0xFF);
}

void DrawFrame(int style, int left, int top, int right, int bottom, int attr) {
    // style indexes FrameChars directly, so the limits here must follow its eight rows.
    if (style < 0 || style > 7) {
        return;
    }
    const std::uint8_t* chars = FrameChars[style];
    PutCharAttr(left, top, attr, chars[TopLeft]);
    // The edge loops leave out the corners: left 1 and right 5 fill columns 2 to 4, and right =
    // left + 1 fills none.
    for (int col = left + 1; col <= right - 1; ++col) {
        PutCharAttr(col, top, attr, chars[Top]);
    }
    PutCharAttr(right, top, attr, chars[TopRight]);
    for (int row = top + 1; row <= bottom - 1; ++row) {
        PutCharAttr(right, row, attr, chars[Right]);
    }
    PutCharAttr(right, bottom, attr, chars[BottomRight]);
    // The bottom and left edges run backwards, which continues the clockwise path.
    for (int col = right - 1; col >= left + 1; --col) {
        PutCharAttr(col, bottom, attr, chars[Bottom]);
    }
    PutCharAttr(left, bottom, attr, chars[BottomLeft]);
    for (int row = bottom - 1; row >= top + 1; --row) {
        PutCharAttr(left, row, attr, chars[Left]);
    }
}

} // namespace toolkit
