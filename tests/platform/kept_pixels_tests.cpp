// Kept rectangles of the graphics screen: restoring gives back the pixels and the text items
// as they were, whatever was drawn, cleared or dropped from the item table meanwhile.
#include <string>

#include "graph_fixture.h"
#include "platform/kept_pixels.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;

TEST_F(GraphTest, RestoringGivesBackPixelsAndTextItemsAsTheyWere) {
    g::SetColour(5);
    g::DrawText(0, 380, "Increase Speed +"); // half inside the kept rows 384..399
    g::DrawText(100, 388, "kept");           // wholly inside
    g::DrawText(0, 300, "elsewhere");
    const auto pixels = pc.Machine().display.pixels;
    const std::string seen = Seen();
    const std::uint32_t kept = platform::KeepPixels(pc.Machine().display, 0, 384, 639, 399);
    ASSERT_NE(kept, 0u);

    g::SetViewport(0, 384, 639, 399, true);
    g::ClearViewport(); // "kept" is gone, "Increase Speed +" shows its top half
    g::SetViewport(0, 0, 639, 479, false);
    g::SetColour(14);
    g::DrawText(8, 390, "a prompt");
    // More texts than the table holds: the oldest that are not kept make room.
    for (int i = 0; i < platform::MaxTextItems + 10; ++i) {
        g::DrawText(0, 100, std::to_string(i % 10));
    }
    ASSERT_EQ(Seen().find("kept"), std::string::npos);
    g::SetViewport(0, 100, 639, 107, true);
    g::ClearViewport();
    g::SetViewport(0, 0, 639, 479, false);

    platform::RestorePixels(pc.Machine().display, kept);
    EXPECT_EQ(Seen(), seen);
    int wrong = 0;
    for (int y = 0; y < platform::GraphHeight; ++y) {
        for (int x = 0; x < platform::GraphWidth; ++x) {
            wrong += pc.Machine().display.pixels[y][x] != pixels[y][x] ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    platform::RestorePixels(pc.Machine().display, kept); // once only
    EXPECT_EQ(Seen(), seen);
}

TEST_F(GraphTest, WhatCannotBeKeptOrIsNoLongerValid) {
    platform::Display& display = pc.Machine().display;
    EXPECT_EQ(platform::KeepPixels(display, 0, 0, 639, 16), 0u) << "more than one BIOS row";
    EXPECT_EQ(platform::KeepPixels(display, 10, 10, 9, 20), 0u) << "empty";
    std::uint32_t kept[platform::MaxKeptRects] = {};
    for (std::uint32_t& k : kept) {
        k = platform::KeepPixels(display, 0, 0, 7, 15);
        EXPECT_NE(k, 0u);
    }
    EXPECT_EQ(platform::KeepPixels(display, 0, 0, 7, 15), 0u) << "every slot in use";
    platform::ForgetPixels(display, kept[0]);
    EXPECT_NE(platform::KeepPixels(display, 0, 0, 7, 15), 0u) << "a slot let go";

    // A clear of the whole screen drops what was kept: restoring puts nothing back.
    g::ClearDevice();
    g::SetColour(5);
    g::DrawText(0, 0, "old");
    const std::uint32_t stale = platform::KeepPixels(display, 0, 0, 639, 15);
    ASSERT_NE(stale, 0u);
    g::ClearDevice();
    platform::RestorePixels(display, stale);
    EXPECT_EQ(Seen(), "");
    EXPECT_EQ(Count(5), 0);
}

TEST_F(GraphTest, KeptRectanglesHoldingTheWholeTableAreLetGo) {
    // Every slot of the table holds a text inside the four kept rectangles.
    for (int i = 0; i < platform::MaxTextItems; ++i) {
        g::DrawText(i % 80 * 8, i / 80 * 8, "X");
    }
    std::uint32_t kept[platform::MaxKeptRects] = {};
    for (int k = 0; k < platform::MaxKeptRects; ++k) {
        kept[k] = platform::KeepPixels(pc.Machine().display, 0, k * 16, 639, k * 16 + 15);
        ASSERT_NE(kept[k], 0u);
    }
    g::SetViewport(0, 0, 639, 63, true);
    g::ClearViewport();
    g::SetViewport(0, 0, 639, 479, false);
    g::DrawText(0, 300, "new");
    EXPECT_EQ(Seen(), "new@0,300");
    platform::RestorePixels(pc.Machine().display, kept[0]); // let go: nothing comes back
    EXPECT_EQ(Seen(), "new@0,300");
}

} // namespace
} // namespace graph_tests
