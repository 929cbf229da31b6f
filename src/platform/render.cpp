// Display memory to colours: code page 437 glyphs in 8 x 16 cells with blink and cursor for the
// text screen, the palette (with the background colour for pixel 0) for the graphics screen.
// Every pixel depends only on its own cell or pixel, the cursor and the background colour.
#include "platform/render.h"

#include <algorithm>

#include "platform/fonts/fonts.h"

namespace platform {

// Turns display memory into pixels one picture row at a time. RowColours does the work for both
// modes and yields palette numbers; Render maps them to 32-bit colours for a full picture, while
// RenderColours stores the numbers themselves for one box. BlinkBox tells which part of a text
// picture differs between the two blink phases, using the same row code to judge the cursor's
// cell. Nothing is kept between calls, so the result depends only on the display and the phase
// flags passed in.
const std::uint32_t Palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

int PictureWidth(const Display&) { return GraphWidth; }

int PictureHeight(const Display& display) {
    return display.mode == Mode::Text ? TextPictureHeight : GraphHeight;
}

namespace {
constexpr int CellWidth = 8;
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

// The range checks also guard the callers, which index display.text with the cursor's position
// once this returns true.
bool CursorShows(const Display& display, bool cursorOn) {
    return cursorOn && !display.cursorHidden && display.cursorRow >= 0 &&
           display.cursorRow < TextRows && display.cursorCol >= 0 && display.cursorCol < TextCols;
}

// Palette numbers of pixels left..right of picture row y (within the picture) into out[x].
void RowColours(const Display& display, bool blinkOn, bool cursorOn, int y, int left, int right,
                std::uint8_t* out) {
    // The graphics screen ignores both phase flags. Entries of out are indexed by picture column,
    // not from left, so a caller's buffer must reach at least to right.
    if (display.mode == Mode::Graphics) {
        const auto back = static_cast<std::uint8_t>(display.backColour & 0x0F);
        const auto& line = display.pixels[y];
        for (int x = left; x <= right; ++x) {
            const auto value = static_cast<std::uint8_t>(line[x] & 0x0F);
            out[x] = value == 0 ? back : value;
        }
        return;
    }
    const int row = y / CellHeight;
    const int scan = y % CellHeight;
    for (int col = left / CellWidth; col <= right / CellWidth; ++col) {
        const TextCell cell = display.text[row][col];
        // Attribute 0x9E splits into foreground 14, background 1 and the blink bit.
        const auto fg = static_cast<std::uint8_t>(cell.attr & 0x0F);
        const auto bg = static_cast<std::uint8_t>((cell.attr >> 4) & 0x07);
        const bool hidden = (cell.attr & 0x80) && !blinkOn;
        const std::uint8_t bits = hidden ? 0 : fonts::Glyph8x16[cell.ch][scan];
        // The first and last cells may be cut by the range: with left 10 and right 20, column 1
        // gives x 10 to 15 and column 2 gives 16 to 20. Bit 7 of the glyph row is the cell's
        // leftmost pixel.
        const int from = std::max(left, col * CellWidth);
        const int to = std::min(right, col * CellWidth + CellWidth - 1);
        for (int x = from; x <= to; ++x) {
            out[x] = (bits & (0x80 >> (x - col * CellWidth))) ? fg : bg;
        }
    }
    // Drawn after the cells so that it covers the glyph, in the cell's own foreground, even while
    // a blinking character is hidden.
    if (CursorShows(display, cursorOn) && display.cursorRow == row) {
        int first = 0;
        int last = 0;
        CursorLines(display, first, last);
        if (scan >= first && scan <= last) {
            const auto fg =
                static_cast<std::uint8_t>(display.text[row][display.cursorCol].attr & 0x0F);
            const int from = std::max(left, display.cursorCol * CellWidth);
            const int to = std::min(right, display.cursorCol * CellWidth + CellWidth - 1);
            for (int x = from; x <= to; ++x) {
                out[x] = fg;
            }
        }
    }
}

void Include(PictureBox& box, int left, int top, int right, int bottom) {
    const bool empty = box.left > box.right || box.top > box.bottom;
    box.left = empty ? left : std::min(box.left, left);
    box.top = empty ? top : std::min(box.top, top);
    box.right = empty ? right : std::max(box.right, right);
    box.bottom = empty ? bottom : std::max(box.bottom, bottom);
}

bool Inked(unsigned char ch) {
    return std::any_of(fonts::Glyph8x16[ch], fonts::Glyph8x16[ch] + CellHeight,
                       [](std::uint8_t bits) { return bits != 0; });
}

// Whether the cell under the cursor looks the same in both blink phases.
bool CursorCellSteady(const Display& display) {
    // The cursor must be on the text screen, which BlinkBox checks first. Only the cell's eight
    // entries of each buffer are filled and compared. A cell whose foreground equals its
    // background is steady, for example, since the cursor adds no new colour.
    const int left = display.cursorCol * CellWidth;
    const int right = left + CellWidth - 1;
    std::uint8_t on[GraphWidth];
    std::uint8_t off[GraphWidth];
    for (int scan = 0; scan < CellHeight; ++scan) {
        const int y = display.cursorRow * CellHeight + scan;
        RowColours(display, true, true, y, left, right, on);
        RowColours(display, false, false, y, left, right, off);
        if (!std::equal(on + left, on + right + 1, off + left)) {
            return false;
        }
    }
    return true;
}
} // namespace

void Render(const Display& display, bool blinkOn, bool cursorOn, std::uint32_t* out) {
    std::uint8_t colours[GraphWidth];
    for (int y = 0; y < PictureHeight(display); ++y) {
        RowColours(display, blinkOn, cursorOn, y, 0, GraphWidth - 1, colours);
        std::uint32_t* line = out + y * GraphWidth;
        for (int x = 0; x < GraphWidth; ++x) {
            // The index stays within the 16 entries because RowColours masks every number it
            // writes.
            line[x] = Palette[colours[x]];
        }
    }
}

// Here out stands for the whole picture, GraphWidth bytes to a row, and only the box is written.
// Rows below a text picture's height are set to 0 instead of being read from cells that do not
// exist. An empty box, with left beyond right, writes nothing.
void RenderColours(const Display& display, bool blinkOn, bool cursorOn, const PictureBox& box,
                   std::uint8_t* out) {
    const int left = std::max(box.left, 0);
    const int right = std::min(box.right, GraphWidth - 1);
    const int height = PictureHeight(display);
    for (int y = std::max(box.top, 0); y <= std::min(box.bottom, GraphHeight - 1) && left <= right;
         ++y) {
        std::uint8_t* line = out + static_cast<std::ptrdiff_t>(y) * GraphWidth;
        if (y < height) {
            RowColours(display, blinkOn, cursorOn, y, left, right, line);
        } else {
            std::fill(line + left, line + right + 1, std::uint8_t{0});
        }
    }
}

PictureBox BlinkBox(const Display& display) {
    PictureBox box;
    if (display.mode != Mode::Text) {
        return box;
    }
    const bool cursor = CursorShows(display, true);
    for (int row = 0; row < TextRows; ++row) {
        for (int col = 0; col < TextCols; ++col) {
            const TextCell cell = display.text[row][col];
            // Left to the check after the loops, because the cursor can cover a blinking glyph or
            // change a cell that does not blink.
            if (cursor && row == display.cursorRow && col == display.cursorCol) {
                continue;
            }
            // Hidden, a blinking cell is all background: it changes where its glyph has ink.
            if ((cell.attr & 0x80) && (cell.attr & 0x0F) != ((cell.attr >> 4) & 0x07) &&
                Inked(cell.ch)) {
                Include(box, col * CellWidth, row * CellHeight, col * CellWidth + CellWidth - 1,
                        row * CellHeight + CellHeight - 1);
            }
        }
    }
    if (cursor && !CursorCellSteady(display)) {
        const int left = display.cursorCol * CellWidth;
        const int top = display.cursorRow * CellHeight;
        Include(box, left, top, left + CellWidth - 1, top + CellHeight - 1);
    }
    return box;
}

} // namespace platform
