// Graphics text: glyph pixels of the bitmap font at each size, the stroked fonts, clipping,
// and the text items the dumps list.
#include <string>

#include "graph_fixture.h"
#include "platform/fonts/fonts.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;
using platform::TextFont;

TEST_F(GraphTest, BitmapTextSetsOnlyTheGlyphPixelsAtEachSize) {
    // Four characters, the last being the full block at 219, which lies in the upper half of the
    // font table.
    const std::string text = "Ag#\xDB";
    // Going through the sizes in one test also shows that a larger size scales the same glyph rows
    // and columns.
    for (int size : {1, 2, 3}) {
        g::SetFill(platform::FillPattern::Solid, 6);
        g::SetColour(6);
        g::FillBar(0, 0, 639, 479); // a background the text must leave alone
        g::SetColour(13);
        g::SetTextFont(TextFont::Default, size);
        g::DrawText(40, 50, text);
        EXPECT_EQ(g::TextWidth(text), 8 * size * 4);
        EXPECT_EQ(g::TextHeight(), 8 * size);
        for (int y = 50; y < 50 + 8 * size; ++y) {
            for (int x = 40; x < 40 + 32 * size; ++x) {
                // Without the cast, a signed char would turn 0xDB into a negative index. At size 2
                // a character is 16 pixels wide, so x 57 is 17 pixels in: character 1, column 0.
                const int ch = static_cast<unsigned char>(text[(x - 40) / (8 * size)]);
                const int column = ((x - 40) % (8 * size)) / size;
                const int row = (y - 50) / size;
                // The top bit of a row byte is the leftmost pixel, so column 0 is shifted by 7 and
                // column 7 by 0.
                const bool on = (platform::fonts::Glyph8x8[ch][row] >> (7 - column)) & 1;
                ASSERT_EQ(Pixel(x, y), on ? 13 : 6) << "size " << size << " at " << x << "," << y;
            }
        }
        // The total equals the count inside the text's box, so no pixel of the text colour landed
        // outside it.
        EXPECT_EQ(Count(13), Count(13, 40, 50, 40 + 32 * size - 1, 50 + 8 * size - 1));
    }
}

TEST_F(GraphTest, EveryTextCallRecordsOneItemInScreenPixels) {
    struct Case {
        TextFont font;
        int size;
        int colour;
        const char* text;
    };
    const Case cases[] = {
        {TextFont::Default, 1, 5, "Root found at"},
        {TextFont::Default, 2, 14, "say \"hi\""},
        {TextFont::Triplex, 3, 9, "WELCOME TO THE SECTION ON SEARCHING!"},
        {TextFont::Gothic, 3, 10, "Binary Search"},
    };
    for (const Case& c : cases) {
        // Items of the previous case would spoil the count of one expected below.
        platform::ClearTextItems(pc.Machine().display);
        g::SetViewport(8, 19, 639, 479, true);
        g::SetColour(c.colour);
        g::SetTextFont(c.font, c.size);
        g::DrawText(80, 209, c.text);
        ASSERT_EQ(VisibleItems(), 1) << c.text;
        const platform::TextItem* item = FindItem(c.text);
        ASSERT_NE(item, nullptr) << c.text;
        // Items hold screen positions: the viewport corner 8,19 is added to 80,209, giving 88,228.
        EXPECT_EQ(item->x, 88);
        EXPECT_EQ(item->y, 228);
        // Right and bottom are the last pixels covered, hence the - 1. The 13 characters of the
        // first case are 104 pixels wide and end at 88 + 104 - 1 = 191.
        EXPECT_EQ(item->right, 88 + g::TextWidth(c.text) - 1);
        EXPECT_EQ(item->bottom, 228 + g::TextHeight() - 1);
        EXPECT_EQ(item->colour, c.colour);
        EXPECT_EQ(item->font, c.font);
        EXPECT_EQ(item->size, c.size);
        // The stroked fonts have no fixed 8-pixel cell, so their width is compared with the font's
        // own measure.
        if (c.font != TextFont::Default) {
            EXPECT_EQ(g::TextWidth(c.text),
                      platform::fonts::StrokeTextWidth(c.font == TextFont::Gothic
                                                           ? platform::fonts::StrokeFont::Gothic
                                                           : platform::fonts::StrokeFont::Triplex,
                                                       c.size, c.text));
        }
        EXPECT_GT(Count(c.colour), 0) << c.text;
        g::ClearDevice();
    }
}

TEST_F(GraphTest, ClearingBesideALabelKeepsItWhole) {
    // A label written with a trailing blank, then the strip right of it cleared from one
    // character to its left, as panels do before writing a value.
    g::SetTextFont(TextFont::Default, 1);
    g::DrawText(80, 40, "Low: ");
    ASSERT_NE(FindItem("Low: "), nullptr);
    // The trailing blank is left out of the item's extent: four characters of 8 pixels from x 80
    // end at 111, and the blank's cell starts at 112.
    EXPECT_EQ(FindItem("Low: ")->right, 80 + 4 * 8 - 1);
    g::SetViewport(112, 39, 639, 58, true);
    g::ClearViewport();
    EXPECT_EQ(Seen(), "Low: @80,40") << "only the blank was cleared";
    // This cuts into the colon's cell, x 104 to 111, but misses its ink. An item loses a character
    // by its pixels, not by its cell.
    g::SetViewport(110, 39, 639, 58, true);
    g::ClearViewport();
    EXPECT_EQ(Seen(), "Low: @80,40") << "the colon's ink is at x 107 and 108";
    g::SetViewport(107, 39, 639, 58, true);
    g::ClearViewport();
    EXPECT_EQ(Seen(), "Low@80,40") << "the colon was cleared";
}

TEST_F(GraphTest, StrokedTextIsDrawnInItsBoxAndFitsTheScreenAtSizeThree) {
    g::SetColour(11);
    g::SetTextFont(TextFont::Triplex, 3);
    const std::string text = "WELCOME TO THE SECTION ON SEARCHING!";
    g::DrawText(11 * 8, 12 * 19, text);
    const platform::TextItem* item = FindItem(text);
    ASSERT_NE(item, nullptr);
    EXPECT_LE(item->right, g::MaxX());
    // Equal counts mean that no stroke leaves the box recorded for the item.
    EXPECT_EQ(Count(11), Count(11, item->x, item->y, item->right, item->bottom));
    EXPECT_GT(Count(11), 0);
}

TEST_F(GraphTest, TextIsClippedByAClippingViewport) {
    g::SetViewport(100, 100, 139, 139, true);
    // x -12 falls on screen x 88, left of the viewport's edge at 100.
    g::DrawText(-12, 30, "WWWWWWWW"); // overhangs left, right and bottom
    EXPECT_EQ(CountOutside(100, 100, 139, 139), 0);
    EXPECT_EQ(VisibleItems(), 1) << "partly visible text is listed";

    // x 60 falls on screen x 160, past the right edge at 139, so no item is recorded either.
    g::DrawText(60, 0, "gone"); // wholly outside the viewport
    EXPECT_EQ(FindItem("gone"), nullptr);
    EXPECT_EQ(CountOutside(100, 100, 139, 139), 0);

    g::SetViewport(600, 400, 639, 479, false);
    g::DrawText(-100, 0, "shown"); // outside the viewport but on the screen
    EXPECT_NE(FindItem("shown"), nullptr);
    // 600 + 2147483000 is 2147483600, only 47 below the largest 32-bit int, so adding to this
    // position soon risks overflow.
    g::DrawText(2147483000, 0, "off");
    EXPECT_EQ(FindItem("off"), nullptr);
}

TEST_F(GraphTest, TextSizeIsKeptInRange) {
    // A size below the range counts as 1, and 25 is cut to 10, giving a height of 80.
    g::SetTextFont(TextFont::Default, 0);
    EXPECT_EQ(g::TextHeight(), 8);
    g::SetTextFont(TextFont::Default, 25);
    EXPECT_EQ(g::TextHeight(), 80);
    EXPECT_EQ(g::TextWidth(""), 0);
    // An empty string has no width and must not take up an item.
    g::DrawText(0, 0, "");
    EXPECT_EQ(VisibleItems(), 0);
}

} // namespace
} // namespace graph_tests
