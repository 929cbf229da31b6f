// The picture a person sees: blinking text, the cursor from its scan lines, the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/bios.h"
#include "platform/render.h"
#include "support/virtual_pc.h"

namespace {
using testing_support::VirtualPc;

std::vector<std::uint32_t> Picture(const platform::Display& display, bool blinkOn, bool cursorOn) {
    // Sized for the taller graphics screen in both modes. The vector starts as zeros, so rows that
    // Render doesn't write compare equal between two pictures.
    std::vector<std::uint32_t> rgb(640 * 480);
    platform::Render(display, blinkOn, cursorOn, rgb.data());
    return rgb;
}

// Column and row count from 0 here but from 1 in the bios calls, so a cell put at 5,3 is counted
// at 4,2.
int CountInCell(const std::vector<std::uint32_t>& rgb, int col, int row, std::uint32_t colour) {
    int count = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Pixels are stored row by row, 640 to a row, and a cell is 8 by 16. The comparison
            // adds 1 for each match.
            count += rgb[(row * 16 + y) * 640 + col * 8 + x] == colour;
        }
    }
    return count;
}

TEST(Render, BlinkingTextShowsOnlyInItsVisiblePhase) {
    VirtualPc pc;
    // 0x8C is the blink bit 0x80 plus foreground 12, the palette entry counted below. The
    // neighbour's 0x0C is the same colour without the blink bit.
    platform::bios::PutCell(1, 1, 'W', 0x8C); // blinking light red on black
    platform::bios::PutCell(2, 1, 'W', 0x0C);
    const auto on = Picture(pc.Display(), true, false);
    const auto off = Picture(pc.Display(), false, false);
    const std::uint32_t red = platform::Palette[12];
    EXPECT_GT(CountInCell(on, 0, 0, red), 10);
    EXPECT_EQ(CountInCell(off, 0, 0, red), 0);
    // The steady letter must look the same in both phases, so the phase acts only on cells with
    // the blink bit.
    EXPECT_EQ(CountInCell(on, 1, 0, red), CountInCell(off, 1, 0, red));
}

TEST(Render, CursorIsDrawnFromItsScanLines) {
    struct Case {
        int start, end;
        int rows; // pixel rows of the 16-line cell it covers
    };
    const Case cases[] = {{6, 7, 4}, {0, 7, 16}, {0x20, 0, 0}, {13, 14, 2}};
    for (const Case& c : cases) {
        VirtualPc pc;
        // A blank has no ink of its own, so every grey pixel counted in this cell comes from the
        // cursor, which takes the cell's foreground colour 7.
        platform::bios::PutCell(5, 3, ' ', 0x07);
        platform::bios::SetCursor(5, 3);
        platform::bios::SetCursorLines(c.start, c.end);
        const auto shown = Picture(pc.Display(), true, true);
        const auto hidden = Picture(pc.Display(), true, false);
        const std::uint32_t grey = platform::Palette[7];
        EXPECT_EQ(CountInCell(shown, 4, 2, grey), c.rows * 8) << c.start << "-" << c.end;
        EXPECT_EQ(CountInCell(hidden, 4, 2, grey), 0);
    }
}

// Display memory with something of everything the picture is made of: cells of every attribute
// (the blink bit among them) and a cursor of two scan lines, or graphics pixels of every value
// over background colour 3.
std::unique_ptr<platform::Display> Busy(platform::Mode mode) {
    // On the heap, because the pixel array alone has 640 * 480 entries, a lot for a stack frame.
    auto display = std::make_unique<platform::Display>();
    display->mode = mode;
    display->backColour = 3;
    for (int row = 0; row < platform::TextRows; ++row) {
        for (int col = 0; col < platform::TextCols; ++col) {
            // The casts keep the low 8 bits, so characters and attributes run through the byte
            // values again and again: row 3, column 16 gives 256, stored as 0.
            display->text[row][col] = {static_cast<std::uint8_t>(row * 80 + col),
                                       static_cast<std::uint8_t>(row * 37 + col * 11)};
        }
    }
    // This puts the cursor's cell at x 104 to 111 and y 112 to 127, exactly one of the boxes in
    // the next test and partly covered by another.
    display->cursorCol = 13;
    display->cursorRow = 7;
    display->cursorStart = 5;
    display->cursorEnd = 6;
    for (int y = 0; y < platform::GraphHeight; ++y) {
        for (int x = 0; x < platform::GraphWidth; ++x) {
            display->pixels[y][x] = static_cast<std::uint8_t>((x * 7 + y * 3) % 16);
        }
    }
    return display;
}

// Boxes cutting cells and the cursor's cell, reaching past the picture and below the text
// screen's 400 rows: inside each, the numbers are the palette entries Render gives (0 below the
// picture); outside, nothing is written.
TEST(Render, ColoursOfABoxAreThoseOfTheWholePicture) {
    // The box 3,5,3,5 is a single pixel, as both edges are included. The last one has left 10
    // beyond right 5, so it is empty and nothing may be written.
    const platform::PictureBox boxes[] = {
        {0, 0, 639, 479},     {3, 5, 3, 5},         {101, 110, 109, 133}, {-40, -9, 20, 700},
        {600, 390, 900, 410}, {104, 112, 111, 127}, {630, 479, 639, 479}, {10, 20, 5, 30},
    };
    for (const platform::Mode mode : {platform::Mode::Text, platform::Mode::Graphics}) {
        const auto display = Busy(mode);
        for (const bool phase : {true, false}) {
            const auto rgb = Picture(*display, phase, phase);
            const int height = platform::PictureHeight(*display);
            for (const platform::PictureBox& box : boxes) {
                // 0xEE is no palette number, so any byte that was written stands out. The buffer
                // covers the whole screen and is addressed by screen position, not from the box's
                // corner.
                std::vector<std::uint8_t> out(640 * 480, 0xEE);
                platform::RenderColours(*display, phase, phase, box, out.data());
                for (int y = 0; y < 480; ++y) {
                    for (int x = 0; x < 640; ++x) {
                        const std::uint8_t number = out[y * 640 + x];
                        const bool inside =
                            x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
                        if (!inside) {
                            ASSERT_EQ(number, 0xEE) << "outside the box at " << x << "," << y;
                        } else if (y >= height) {
                            // In text mode the rows from 400 on have no picture, yet those inside
                            // the box must still be set to 0 and not left as they were.
                            ASSERT_EQ(number, 0) << "below the picture at " << x << "," << y;
                        } else {
                            // Checked before the number is used as an index. An ASSERT leaves the
                            // test at once, so the palette is not read out of bounds.
                            ASSERT_LT(number, 16);
                            ASSERT_EQ(platform::Palette[number], rgb[y * 640 + x])
                                << "mode " << static_cast<int>(mode) << " phase " << phase << " at "
                                << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

// The blink box holds every pixel that differs between the phases, and is empty when none does.
TEST(Render, TheBlinkBoxHoldsWhatChangesWithThePhase) {
    struct Cell {
        int col, row;
        std::uint8_t ch, attr;
    };
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int cursorStart; // of the cursor at column 40, row 12; -1: hidden
        bool graphics;
        bool blinks;
    };
    // 0x9E is blinking 14 on 1, while 0x91 is 1 on 1, so its letter never shows. A cursor on a
    // full block of its own colour changes nothing, but once the block blinks too, the whole cell
    // changes.
    const Case cases[] = {
        {"nothing blinks, no cursor", {{3, 3, 'A', 0x1E}}, -1, false, false},
        {"a blinking letter", {{3, 3, 'A', 0x9E}}, -1, false, true},
        {"a blinking blank", {{3, 3, ' ', 0x9E}}, -1, false, false},
        {"a blinking letter the colour of its background", {{3, 3, 'A', 0x91}}, -1, false, false},
        {"blinking letters far apart", {{1, 0, 'x', 0x8C}, {78, 24, 'y', 0x8A}}, -1, false, true},
        {"the cursor on a blank", {}, 6, false, true},
        {"the cursor on a full block of its colour", {{40, 12, 0xDB, 0x07}}, 6, false, false},
        {"the cursor on a blinking full block", {{40, 12, 0xDB, 0x87}}, 0, false, true},
        {"blinking cells on the graphics screen", {{3, 3, 'A', 0x9E}}, 6, true, false},
    };
    for (const Case& c : cases) {
        auto display = std::make_unique<platform::Display>();
        display->mode = c.graphics ? platform::Mode::Graphics : platform::Mode::Text;
        for (const Cell& cell : c.cells) {
            display->text[cell.row][cell.col] = {cell.ch, cell.attr};
        }
        display->cursorCol = 40;
        display->cursorRow = 12;
        display->cursorHidden = c.cursorStart < 0;
        // -1 only marks the cursor as hidden, so it is raised to 0 and not stored as a scan line.
        display->cursorStart = std::max(c.cursorStart, 0);
        display->cursorEnd = 7;
        const platform::PictureBox box = platform::BlinkBox(*display);
        // Text and cursor switch phase together, so these two pictures cover everything that
        // blinking can change.
        const auto on = Picture(*display, true, true);
        const auto off = Picture(*display, false, false);
        int differing = 0;
        std::string outside; // the first differing pixel outside the box
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (on[y * 640 + x] == off[y * 640 + x]) {
                    continue;
                }
                ++differing;
                // Only the first stray pixel is kept, which is enough to name the place in the
                // failure message.
                if (outside.empty() &&
                    (x < box.left || x > box.right || y < box.top || y > box.bottom)) {
                    outside = std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        EXPECT_EQ(outside, "") << c.what;
        EXPECT_EQ(differing > 0, c.blinks) << c.what;
        // The box may be larger than what changes, as with the letters in opposite corners, but it
        // must be empty exactly when no pixel differs.
        EXPECT_EQ(box.left <= box.right && box.top <= box.bottom, c.blinks) << c.what;
    }
}

TEST(Render, TextScreenIs640By400) {
    VirtualPc pc;
    EXPECT_EQ(platform::PictureWidth(pc.Display()), 640);
    // 25 rows of 16 pixels make 400, so the text picture is shorter than the 480 rows of the
    // graphics screen.
    EXPECT_EQ(platform::PictureHeight(pc.Display()), 400);
}

} // namespace
