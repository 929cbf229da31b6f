// Display memory to RGB: code page 437 glyphs in 8 x 16 cells with blink and cursor for the
// text screen, the palette (with the background colour for pixel 0) for the graphics screen.
#include "platform/render.h"

#include "platform/fonts/fonts.h"

namespace platform {

const std::uint32_t Palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int PictureWidth(const Display&) { return GraphWidth; }

int PictureHeight(const Display& display) {
    return display.mode == Mode::Text ? TextPictureHeight : GraphHeight;
}

namespace {
constexpr int CellHeight = 16;

// The cursor's scan lines on the 16-line cell; shapes given for an 8-line cell are doubled.
void CursorLines(const Display& display, int& first, int& last) {
    first = display.cursorStart & 0x1F;
    last = display.cursorEnd & 0x1F;
    if (last < 8) {
        first *= 2;
        last = last * 2 + 1;
    }
    last = last > CellHeight - 1 ? CellHeight - 1 : last;
}

void RenderText(const Display& display, bool blinkOn, bool cursorOn, std::uint32_t* out) {
    for (int row = 0; row < TextRows; ++row) {
        for (int col = 0; col < TextCols; ++col) {
            const TextCell cell = display.text[row][col];
            const std::uint32_t fg = Palette[cell.attr & 0x0F];
            const std::uint32_t bg = Palette[(cell.attr >> 4) & 0x07];
            const bool hidden = (cell.attr & 0x80) && !blinkOn;
            for (int y = 0; y < CellHeight; ++y) {
                const std::uint8_t bits = hidden ? 0 : fonts::Glyph8x16[cell.ch][y];
                std::uint32_t* line = out + (row * CellHeight + y) * GraphWidth + col * 8;
                for (int x = 0; x < 8; ++x) {
                    line[x] = (bits & (0x80 >> x)) ? fg : bg;
                }
            }
        }
    }
    if (cursorOn && !display.cursorHidden && display.cursorRow < TextRows &&
        display.cursorCol < TextCols) {
        int first = 0;
        int last = 0;
        CursorLines(display, first, last);
        const TextCell cell = display.text[display.cursorRow][display.cursorCol];
        for (int y = first; y <= last; ++y) {
            std::uint32_t* line =
                out + (display.cursorRow * CellHeight + y) * GraphWidth + display.cursorCol * 8;
            for (int x = 0; x < 8; ++x) {
                line[x] = Palette[cell.attr & 0x0F];
            }
        }
    }
}
} // namespace

void Render(const Display& display, bool blinkOn, bool cursorOn, std::uint32_t* out) {
    if (display.mode == Mode::Text) {
        RenderText(display, blinkOn, cursorOn, out);
        return;
    }
    std::uint32_t colours[16];
    for (int i = 0; i < 16; ++i) {
        colours[i] = Palette[i];
    }
    colours[0] = Palette[display.backColour & 0x0F];
    for (int y = 0; y < GraphHeight; ++y) {
        for (int x = 0; x < GraphWidth; ++x) {
            out[y * GraphWidth + x] = colours[display.pixels[y][x] & 0x0F];
        }
    }
}

} // namespace platform
