// The picture a person sees: blinking text, the cursor from its scan lines, the palette.
#include <gtest/gtest.h>

#include <vector>

#include "platform/bios.h"
#include "platform/render.h"
#include "support/virtual_pc.h"

namespace {
using testing_support::VirtualPc;

std::vector<std::uint32_t> Picture(const platform::Display& display, bool blinkOn, bool cursorOn) {
    std::vector<std::uint32_t> rgb(640 * 480);
    platform::Render(display, blinkOn, cursorOn, rgb.data());
    return rgb;
}

int CountInCell(const std::vector<std::uint32_t>& rgb, int col, int row, std::uint32_t colour) {
    int count = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x) {
            count += rgb[(row * 16 + y) * 640 + col * 8 + x] == colour;
        }
    }
    return count;
}

TEST(Render, BlinkingTextShowsOnlyInItsVisiblePhase) {
    VirtualPc pc;
    platform::bios::PutCell(1, 1, 'W', 0x8C); // blinking light red on black
    platform::bios::PutCell(2, 1, 'W', 0x0C);
    const auto on = Picture(pc.Display(), true, false);
    const auto off = Picture(pc.Display(), false, false);
    const std::uint32_t red = platform::Palette[12];
    EXPECT_GT(CountInCell(on, 0, 0, red), 10);
    EXPECT_EQ(CountInCell(off, 0, 0, red), 0);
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

TEST(Render, TextScreenIs640By400) {
    VirtualPc pc;
    EXPECT_EQ(platform::PictureWidth(pc.Display()), 640);
    EXPECT_EQ(platform::PictureHeight(pc.Display()), 400);
}

} // namespace
