// Coloured text, centred titles, cleared lines, messages with their beep and erasure, box
// frames, the cursor, the graphics strip clearing and key reading.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "support/headless_run.h"
#include "support/virtual_pc.h"
#include "toolkit/metrics.h"
#include "toolkit/numeric.h"
#include "toolkit/screen.h"

namespace {
using testing_support::VirtualPc;
namespace console = platform::console;

constexpr int GreenOnBlack = 0x02;

void FillText(char ch) {
    console::SetTextBackground(0);
    console::SetTextColour(7);
    for (int row = 1; row <= 24; ++row) {
        console::MoveCursor(1, row);
        console::Write(std::string(80, ch));
    }
}

TEST(WriteAt, WritesInItsColoursThenLeavesGreenOnBlack) {
    VirtualPc pc;
    toolkit::WriteAt(5, 3, 1, 14, "Menu");
    EXPECT_EQ(pc.TextAt(5, 3, 4), "Menu");
    EXPECT_EQ(pc.AttrAt(5, 3), 0x1E);
    console::Write("next");
    EXPECT_EQ(pc.TextAt(9, 3, 4), "next");
    EXPECT_EQ(pc.AttrAt(9, 3), GreenOnBlack);
}

TEST(WriteAt, WritesOnlyTheFirst80Characters) {
    VirtualPc pc;
    toolkit::WriteAt(1, 3, 0, 15, std::string(80, 'a') + "bbbb");
    EXPECT_EQ(pc.TextAt(1, 3, 80), std::string(80, 'a'));
    EXPECT_EQ(pc.TextAt(1, 4, 4), "    ");
}

TEST(WriteCentred, StartsAtEightyMinusLengthDivTwo) {
    struct Case {
        std::string text;
        int col;
    };
    const Case cases[] = {
        {"Ver 1.3", 36},
        {"Calvantor", 35},
        {"ab", 39},
        {std::string(78, 'x'), 1},
        {std::string(79, 'x'), 1},                  // column 0 would be ignored
        {std::string(90, 'x'), 1},                  // cut to 80 first
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        toolkit::WriteCentred(6, c.text);
        const std::string shown = c.text.substr(0, 80);
        EXPECT_EQ(pc.TextAt(c.col, 6, static_cast<int>(shown.size())), shown) << c.text.size();
        if (c.col > 1) {
            EXPECT_EQ(pc.CharAt(c.col - 1, 6), ' ') << c.text.size();
        }
        EXPECT_EQ(pc.AttrAt(c.col, 6), 0x0F) << c.text.size();
        EXPECT_EQ(console::TextAttribute(), GreenOnBlack);
    }
}

TEST(ClearLineFrom, ClearsToTheLineEndAndLeavesBlackOnBlack) {
    VirtualPc pc;
    FillText('x');
    toolkit::ClearLineFrom(10, 5);
    EXPECT_EQ(pc.TextAt(1, 5, 9), std::string(9, 'x'));
    EXPECT_EQ(pc.TextAt(10, 5, 71), std::string(71, ' '));
    EXPECT_EQ(pc.AttrAt(80, 5), 0x00);
    EXPECT_EQ(pc.TextAt(1, 6, 80), std::string(80, 'x'));
    EXPECT_EQ(console::CursorCol(), 10);
    EXPECT_EQ(console::CursorRow(), 5);
    EXPECT_EQ(console::TextAttribute(), 0x00);
}

TEST(Beep, Is430HertzFor250Milliseconds) {
    VirtualPc pc;
    toolkit::Beep();
    EXPECT_EQ(pc.Host().Tones(), std::vector<int>{430});
    EXPECT_EQ(pc.Host().ToneHz(), 0);
    EXPECT_EQ(pc.NowMs(), 250);
}

TEST(ShowMessage, WithZeroMillisecondsTheMessageStays) {
    VirtualPc pc;
    toolkit::ShowMessage(7, 12, 0, 12, 0, "Invalid Input");
    EXPECT_EQ(pc.TextAt(7, 12, 13), "Invalid Input");
    EXPECT_EQ(pc.AttrAt(7, 12), 0x0C);
    EXPECT_EQ(pc.Host().Tones(), std::vector<int>{430});
    EXPECT_EQ(pc.NowMs(), 250);
    EXPECT_EQ(console::TextAttribute(), GreenOnBlack);
}

TEST(ShowMessage, ErasesAfterItsTimeAtMostSixtyCells) {
    struct Case {
        int length;
        int ms;
    };
    const Case cases[] = {{13, 1000}, {60, 300}, {70, 1000}};
    for (const Case& c : cases) {
        // The dump is taken when the beep begins, so it shows the message.
        VirtualPc pc("screen shown");
        FillText('.');
        const std::string text(c.length, 'M');
        toolkit::ShowMessage(5, 12, 0, 12, c.ms, text);
        const std::string shown = testing_support::DumpCellRow(pc.Host().Screens().at("shown"), 12);
        EXPECT_EQ(shown.substr(4, c.length), text) << c.length;
        EXPECT_EQ(pc.NowMs(), 250 + c.ms) << c.length;
        const int erased = c.length < 60 ? c.length : 60;
        EXPECT_EQ(pc.TextAt(5, 12, erased), std::string(erased, ' ')) << c.length;
        EXPECT_EQ(pc.AttrAt(5, 12), GreenOnBlack) << c.length;
        EXPECT_EQ(pc.TextAt(5 + erased, 12, c.length - erased), std::string(c.length - erased, 'M'))
            << c.length;
        EXPECT_EQ(pc.CharAt(4, 12), '.') << c.length;
        EXPECT_EQ(pc.CharAt(5 + c.length, 12), c.length < 76 ? '.' : ' ') << c.length;
    }
}

TEST(DrawFrame, EachStyleUsesItsEightCharactersInTheirPlaces) {
    // top-left, top, top-right, right, bottom-right, bottom, bottom-left, left
    const unsigned char styles[8][8] = {
        {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
        {0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3},
        {0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA},
        {0xDA, 0xC4, 0xBF, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3},
        {0xD6, 0xC4, 0xB7, 0xBA, 0xBD, 0xC4, 0xD3, 0xBA},
        {0xD5, 0xCD, 0xBB, 0xBA, 0xBD, 0xC4, 0xC0, 0xB3},
        {0xD6, 0xC4, 0xBF, 0xB3, 0xBE, 0xCD, 0xC8, 0xBA},
        {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB, 0xDB},
    };
    for (int style = 0; style < 8; ++style) {
        VirtualPc pc;
        FillText('x');
        toolkit::DrawFrame(style, 3, 2, 8, 6, 14);
        const unsigned char* ch = styles[style];
        auto at = [&](int col, int row) { return static_cast<unsigned char>(pc.CharAt(col, row)); };
        EXPECT_EQ(at(3, 2), ch[0]) << style;
        EXPECT_EQ(at(5, 2), ch[1]) << style;
        EXPECT_EQ(at(8, 2), ch[2]) << style;
        EXPECT_EQ(at(8, 4), ch[3]) << style;
        EXPECT_EQ(at(8, 6), ch[4]) << style;
        EXPECT_EQ(at(5, 6), ch[5]) << style;
        EXPECT_EQ(at(3, 6), ch[6]) << style;
        EXPECT_EQ(at(3, 4), ch[7]) << style;
        EXPECT_EQ(pc.AttrAt(8, 6), 0x0E) << style;
        EXPECT_EQ(pc.TextAt(4, 3, 4), "xxxx") << "inside unchanged, style " << style;
        EXPECT_EQ(pc.AttrAt(4, 3), 0x07) << style;
        EXPECT_EQ(pc.CharAt(9, 2), 'x') << style;
        EXPECT_EQ(pc.CharAt(3, 7), 'x') << style;
    }
}

TEST(DrawFrame, WholeScreenIncludingTheLastCellWithoutScrolling) {
    VirtualPc pc;
    toolkit::DrawFrame(2, 1, 1, 80, 25, 10);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(1, 1)), 0xC9);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(40, 1)), 0xCD);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(80, 1)), 0xBB);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(80, 13)), 0xBA);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(80, 25)), 0xBC);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(40, 25)), 0xCD);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(1, 25)), 0xC8);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(1, 2)), 0xBA);
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(1, 24)), 0xBA);
    EXPECT_EQ(pc.AttrAt(80, 25), 0x0A);
    EXPECT_EQ(pc.AttrAt(1, 1), 0x0A);
    EXPECT_EQ(pc.CharAt(2, 2), ' ');
}

TEST(DrawFrame, DegenerateFramesOverlapTheirCornersInDrawingOrder) {
    struct Case {
        int style, left, top, right, bottom;
        // Expected cells, left to right or top to bottom along the line.
        std::vector<unsigned char> cells;
        bool vertical;
    };
    const Case cases[] = {
        // One column: top-right over top-left, left edge over right edge, bottom-left last.
        {5, 10, 3, 10, 6, {0xBB, 0xB3, 0xB3, 0xC0}, true},
        // One row: bottom-left over top-left, bottom edge over top edge, bottom-right last.
        {3, 4, 9, 8, 9, {0xD4, 0xCD, 0xCD, 0xCD, 0xBE}, false},
        {7, 4, 9, 6, 9, {0xDB, 0xDC, 0xDB}, false},
        // A single cell: the bottom-left corner is drawn last.
        {6, 20, 20, 20, 20, {0xC8}, false},
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        FillText('x');
        toolkit::DrawFrame(c.style, c.left, c.top, c.right, c.bottom, 10);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const int col = c.left + (c.vertical ? 0 : static_cast<int>(i));
            const int row = c.top + (c.vertical ? static_cast<int>(i) : 0);
            EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(col, row)), c.cells[i])
                << "style " << c.style << " cell " << i;
        }
        const int afterCol = c.vertical ? c.left : c.right + 1;
        const int afterRow = c.vertical ? c.bottom + 1 : c.top;
        EXPECT_EQ(pc.CharAt(afterCol, afterRow), 'x') << "style " << c.style;
        EXPECT_EQ(pc.CharAt(c.left, c.top - 1), 'x') << "style " << c.style;
    }
}

TEST(DrawFrame, AttributeCarriesBothColours) {
    VirtualPc pc;
    toolkit::DrawFrame(1, 2, 2, 4, 4, 0x1E);
    EXPECT_EQ(pc.AttrAt(2, 2), 0x1E);
    EXPECT_EQ(pc.AttrAt(3, 4), 0x1E);
}

TEST(Cursor, ShapeSetsWhiteAndTheScanLines) {
    VirtualPc pc;
    console::SetTextBackground(1);
    console::SetTextColour(4);
    toolkit::SetCursorShape(0x105, 0x207);
    EXPECT_EQ(console::TextAttribute(), 0x1F);
    EXPECT_EQ(pc.Display().cursorStart, 5);
    EXPECT_EQ(pc.Display().cursorEnd, 7);
    EXPECT_FALSE(pc.Display().cursorHidden);
    toolkit::CursorOff();
    EXPECT_TRUE(pc.Display().cursorHidden);
    console::SetTextColour(2);
    toolkit::CursorOn();
    EXPECT_FALSE(pc.Display().cursorHidden);
    EXPECT_EQ(pc.Display().cursorStart, 6);
    EXPECT_EQ(pc.Display().cursorEnd, 7);
    EXPECT_EQ(console::TextAttribute() & 0x0F, 15);
}

TEST(Cursor, BackToTextReturnsToTheSavedPosition) {
    VirtualPc pc;
    toolkit::WriteAt(1, 1, 0, 7, "kept");
    console::MoveCursor(12, 7);
    toolkit::SaveTextCursor();
    // Already in text mode: the screen stays, the cursor goes back.
    console::MoveCursor(30, 20);
    toolkit::BackToText();
    EXPECT_EQ(pc.TextAt(1, 1, 4), "kept");
    EXPECT_EQ(console::CursorCol(), 12);
    EXPECT_EQ(console::CursorRow(), 7);
    // From the graphics screen.
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
    ASSERT_EQ(pc.Display().mode, platform::Mode::Graphics);
    console::MoveCursor(3, 3);
    toolkit::BackToText();
    EXPECT_EQ(pc.Display().mode, platform::Mode::Text);
    EXPECT_EQ(console::CursorCol(), 12);
    EXPECT_EQ(console::CursorRow(), 7);
}

class ClearGraphRowsTest : public testing::Test {
protected:
    void SetUp() override {
        int driver = platform::graph::Detect;
        int mode = 0;
        platform::graph::Initialise(driver, mode, "");
        ASSERT_EQ(pc.Display().mode, platform::Mode::Graphics);
        for (auto& line : pc.Machine().display.pixels) {
            line.fill(5);
        }
        // Something else left a clipped viewport behind.
        platform::graph::SetViewport(10, 10, 100, 100, true);
    }
    void TearDown() override {
        toolkit::CharWidth = 8;
        toolkit::CharHeight = 19;
    }

    // Checks that exactly the rectangle (inclusive) was cleared.
    void ExpectCleared(int left, int top, int right, int bottom) {
        int wrong = 0;
        for (int y = 0; y < platform::GraphHeight; ++y) {
            for (int x = 0; x < platform::GraphWidth; ++x) {
                const bool inside = x >= left && x <= right && y >= top && y <= bottom;
                wrong += pc.Pixel(x, y) != (inside ? 0 : 5) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << left << "," << top << " - " << right << "," << bottom;
        const platform::GraphState& g = pc.Machine().graph;
        EXPECT_EQ(g.vpLeft, 0);
        EXPECT_EQ(g.vpTop, 0);
        EXPECT_EQ(g.vpRight, 639);
        EXPECT_EQ(g.vpBottom, 479);
        EXPECT_FALSE(g.clip);
    }

    VirtualPc pc;
};

TEST_F(ClearGraphRowsTest, ClearsFromOneCharacterLeftToTheRightEdge) {
    toolkit::ClearGraphRows(100, 50);
    ExpectCleared(92, 49, 639, 68);
}

TEST_F(ClearGraphRowsTest, ClampsAtTheTopLeftCorner) {
    toolkit::ClearGraphRows(0, 0);
    ExpectCleared(0, 0, 639, 18);
}

TEST_F(ClearGraphRowsTest, ClampsAtTheBottomRightCorner) {
    toolkit::ClearGraphRows(700, 470);
    ExpectCleared(639, 469, 639, 479);
}

TEST_F(ClearGraphRowsTest, UsesTheScreenMetrics) {
    toolkit::CharWidth = 4;
    toolkit::CharHeight = 10;
    toolkit::ClearGraphRows(20, 30);
    ExpectCleared(16, 29, 639, 39);
}

TEST(ReadKeyEx, SplitsExtendedKeysFromCharacters) {
    VirtualPc pc(R"("a" <Up> <Enter> <F10> <Esc> <Alt-H>)");
    struct Expected {
        bool extended;
        int code;
    };
    const Expected expected[] = {{false, 'a'}, {true, 72}, {false, 13},
                                 {true, 68},   {false, 27}, {true, 35}};
    for (const Expected& e : expected) {
        bool extended = !e.extended;
        int code = -1;
        toolkit::ReadKeyEx(extended, code);
        EXPECT_EQ(extended, e.extended) << e.code;
        EXPECT_EQ(code, e.code);
    }
}

TEST(Numeric, MinMaxAndSlope) {
    EXPECT_EQ(toolkit::Slope(1, 2, 1, 5), 3.0E38f);
    EXPECT_EQ(toolkit::Slope(0, 0, 2, 1), 0.5f);
    EXPECT_EQ(toolkit::Slope(1, 5, 3, 1), -2.0f);
    EXPECT_EQ(toolkit::Slope(0, 0, 1.0e-30f, 1.0e30f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toolkit::MinReal(-1.5f, 2.0f), -1.5f);
    EXPECT_EQ(toolkit::MaxReal(-1.5f, 2.0f), 2.0f);
    EXPECT_EQ(toolkit::MinInt(3, -4), -4);
    EXPECT_EQ(toolkit::MaxInt(3, -4), 3);
}

} // namespace
