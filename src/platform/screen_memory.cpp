// Character cells on the text screen and their 8 x 16 pixel boxes on the graphics screen.
#include "platform/screen_memory.h"

#include <algorithm>

#include "platform/fonts/fonts.h"
#include "platform/kept_pixels.h"
#include "platform/machine.h"

namespace platform::screen {

namespace {
// CellWidth and CellHeight turn cell numbers into pixel offsets, so cell (2, 1) has its top-left
// pixel at (16, 16). A graphics picture 480 pixels high gives 30 rows, more than the text screen's
// 25.
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;
constexpr int BiosRows = GraphHeight / CellHeight;

bool Graphics() { return Pc().display.mode == Mode::Graphics; }

// Draws ch with attr over the whole cell; its foreground pixels show the glyph of item ink
// (0: of no item).
void DrawGlyph(Display& display, int col, int row, std::uint8_t ch, std::uint8_t attr, int ink) {
    const std::uint8_t fg = attr & 0x0F;
    const std::uint8_t bg = (attr >> 4) & 0x07;
    const int left = col * CellWidth;
    const int top = row * CellHeight;
    // Old ink goes before any new run is claimed; the other way round, the glyph would lose its
    // own claim.
    EraseInk(display, left, top, left + CellWidth - 1, top + CellHeight - 1);
    for (int y = 0; y < CellHeight; ++y) {
        const std::uint8_t bits = fonts::Glyph8x16[ch][y];
        auto& line = display.pixels[top + y];
        const auto on = [bits](int x) { return (bits & (0x80 >> x)) != 0; };
        for (int x = 0; x < CellWidth; ++x) {
            line[left + x] = on(x) ? fg : bg;
        }
        // Neighbouring set pixels are claimed as one run: bits 0x66 make two claims, columns 1 to
        // 2 and 5 to 6. With ink 0 the loop does not run, so the cell stays without an item.
        for (int x = 0; ink != 0 && x < CellWidth; ++x) {
            if (!on(x)) {
                continue;
            }
            const int first = x;
            while (x + 1 < CellWidth && on(x + 1)) {
                ++x;
            }
            ClaimInkRun(display, left + first, left + x, top + y, ink);
        }
    }
}

// Cell bounds are inclusive, so the far edge takes in the last cell's whole width: columns 2 to 3
// become pixels 16 to 31.
void EraseCells(Display& display, int left, int top, int right, int bottom) {
    EraseInk(display, left * CellWidth, top * CellHeight, right * CellWidth + CellWidth - 1,
             bottom * CellHeight + CellHeight - 1);
}

int RowLimit() { return Graphics() ? BiosRows : TextRows; }
} // namespace

void PutRun(int col, int row, std::string_view text, std::uint8_t attr) {
    Display& display = Pc().display;
    if (text.empty()) {
        return;
    }
    // A run that starts off the screen is dropped whole, even if later characters would reach it;
    // only the right end is ever cut.
    if (row < 0 || row >= RowLimit() || col < 0 || col >= TextCols) {
        NoteOffScreen();
        return;
    }
    // Five characters at column 78 leave two to write, and the cut is noted as off-screen.
    const int count = std::min<int>(static_cast<int>(text.size()), TextCols - col);
    if (count < static_cast<int>(text.size())) {
        NoteOffScreen();
    }
    if (Graphics()) {
        TextItem item;
        item.x = col * CellWidth;
        item.y = row * CellHeight;
        // The item covers only what is drawn, with inclusive edges: three characters at column 2
        // span x 16 to 39.
        item.right = (col + count) * CellWidth - 1;
        item.bottom = item.y + CellHeight - 1;
        item.colour = attr & 0x0F;
        item.font = TextFont::Bios;
        item.text.assign(text.substr(0, count));
        const int ink = NewTextItem(display, item);
        for (int i = 0; i < count; ++i) {
            // All glyphs of the run share one ink number. The cast keeps codes above 127 from
            // becoming negative table indexes where char is signed.
            DrawGlyph(display, col + i, row, static_cast<std::uint8_t>(text[i]), attr, ink);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            display.text[row][col + i] = TextCell{static_cast<std::uint8_t>(text[i]), attr};
        }
    }
    Touch();
}

void FillCells(int left, int top, int right, int bottom, std::uint8_t attr) {
    Display& display = Pc().display;
    // The rectangle is clipped silently, without the off-screen note PutRun makes.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, TextCols - 1);
    bottom = std::min(bottom, RowLimit() - 1);
    if (left > right || top > bottom) {
        return;
    }
    if (Graphics()) {
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                DrawGlyph(display, col, row, ' ', attr, 0);
            }
        }
    } else {
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                display.text[row][col] = TextCell{' ', attr};
            }
        }
    }
    Touch();
}

void ScrollCells(int left, int top, int right, int bottom, int lines, std::uint8_t attr) {
    Display& display = Pc().display;
    if (left > right || top > bottom || lines == 0) {
        return;
    }
    // Only the sign of lines matters: 3 moves the rows by one, just as 1 does.
    const bool up = lines > 0;
    const int first = up ? top : bottom;
    const int last = up ? bottom : top;
    const int step = up ? 1 : -1;
    // Rows are copied starting at the edge they move towards, so each source is read before it is
    // overwritten. Scrolling 2 to 5 up copies 3, 4 and 5 into 2, 3 and 4, leaving 5 to be blanked.
    // A single row is just blanked.
    for (int row = first; row != last; row += step) {
        const int from = row + step;
        if (Graphics()) {
            for (int y = 0; y < CellHeight; ++y) {
                auto& dst = display.pixels[row * CellHeight + y];
                const auto& src = display.pixels[from * CellHeight + y];
                std::copy(src.begin() + left * CellWidth, src.begin() + (right + 1) * CellWidth,
                          dst.begin() + left * CellWidth);
            }
        } else {
            std::copy(display.text[from].begin() + left, display.text[from].begin() + right + 1,
                      display.text[row].begin() + left);
        }
    }
    if (Graphics()) {
        // Moved BIOS text no longer sits where its item says; drop what the scroll touched.
        EraseCells(display, left, top, right, bottom);
    }
    FillCells(left, last, right, last, attr);
    Touch();
}

std::uint32_t KeepCells(int left, int top, int right, int bottom) {
    if (!Graphics()) {
        return 0;
    }
    return KeepPixels(Pc().display, left * CellWidth, top * CellHeight,
                      right * CellWidth + CellWidth - 1, bottom * CellHeight + CellHeight - 1);
}

void RestoreCells(std::uint32_t kept) {
    RestorePixels(Pc().display, kept);
    Touch();
}

void ForgetCells(std::uint32_t kept) { ForgetPixels(Pc().display, kept); }

// The header spells the array size as 25 by 80; this stops the build if the cell count no longer
// matches the text screen.
static_assert(sizeof(TextScreenCopy::ch) == TextRows * TextCols);

void KeepTextScreen(TextScreenCopy& kept) {
    const Display& display = Pc().display;
    for (int row = 0; row < TextRows; ++row) {
        for (int col = 0; col < TextCols; ++col) {
            kept.ch[row][col] = display.text[row][col].ch;
            kept.attr[row][col] = display.text[row][col].attr;
        }
    }
}

// Does nothing in graphics mode, whereas KeepTextScreen copies the text cells in either mode.
void RestoreTextRows(const TextScreenCopy& kept, int top, int bottom) {
    Display& display = Pc().display;
    if (Graphics()) {
        return;
    }
    for (int row = std::max(top, 0); row <= std::min(bottom, TextRows - 1); ++row) {
        for (int col = 0; col < TextCols; ++col) {
            display.text[row][col] = TextCell{kept.ch[row][col], kept.attr[row][col]};
        }
    }
    Touch();
}

} // namespace platform::screen
