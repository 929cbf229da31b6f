// The console: colours with blink, the text window with insert and delete line, scrolling,
// and console text on the graphics screen through the BIOS.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"

namespace {
using testing_support::GraphicsItem;
using testing_support::GraphicsItems;
using testing_support::VirtualPc;
namespace console = platform::console;

// The attribute byte holds the foreground in its low four bits, the background in the next three
// and blink in the top bit. So 14 on 1 gives 1 * 16 + 14 = 0x1E, and 28 is 16 + 12, which gives
// blink 0x80 plus 0x0C. A background keeps only three bits: 9 becomes 1, hence 0x17.
TEST(Console, ColoursMakeTheAttributeWithBlinkAboveFifteen) {
    struct Case {
        int fg, bg, attr;
    };
    const Case cases[] = {{2, 0, 0x02}, {14, 1, 0x1E}, {28, 0, 0x8C}, {15, 7, 0x7F}, {7, 9, 0x17}};
    for (const Case& c : cases) {
        VirtualPc pc;
        console::SetTextBackground(c.bg);
        console::SetTextColour(c.fg);
        console::MoveCursor(3, 4);
        console::Write("A");
        EXPECT_EQ(pc.AttrAt(3, 4), c.attr) << c.fg << "/" << c.bg;
        EXPECT_EQ(pc.CharAt(3, 4), 'A');
        EXPECT_EQ(console::CursorCol(), 4);
    }
}

TEST(Console, WindowInsertAndDeleteLineMoveOnlyTheWindow) {
    VirtualPc pc;
    for (int row = 1; row <= 6; ++row) {
        console::MoveCursor(1, row);
        // Each row is filled with its own digit, so that a cell that moves shows which row it came
        // from.
        console::Write(std::string(12, static_cast<char>('0' + row)));
    }
    console::SetWindow(3, 2, 8, 5); // columns 3..8, rows 2..5
    console::MoveCursor(1, 2);      // screen row 3
    // The window's rows from the cursor down move one lower and the cursor's row goes blank.
    // Columns 1, 2 and 9 to 12 keep their digits.
    console::InsertLine();
    EXPECT_EQ(pc.TextAt(1, 2, 12), "222222222222");
    EXPECT_EQ(pc.TextAt(1, 3, 12), "33      3333");
    EXPECT_EQ(pc.TextAt(1, 4, 12), "443333334444");
    EXPECT_EQ(pc.TextAt(1, 5, 12), "554444445555"); // row 5's own text pushed out
    EXPECT_EQ(pc.TextAt(1, 6, 12), "666666666666");
    // The rows below the cursor's move back up, but the fives pushed out before are lost, so the
    // window's bottom row comes in blank.
    console::DeleteLine();
    EXPECT_EQ(pc.TextAt(1, 3, 12), "333333333333");
    EXPECT_EQ(pc.TextAt(1, 4, 12), "444444444444");
    EXPECT_EQ(pc.TextAt(1, 5, 12), "55      5555");
    // The cursor is still in the window's first column. Clearing stops at the window's right edge,
    // screen column 8, not at the edge of the screen.
    console::ClearToLineEnd();
    EXPECT_EQ(pc.TextAt(1, 3, 12), "33      3333");
}

TEST(Console, WritingPastTheBottomScrollsTheWindow) {
    VirtualPc pc;
    console::MoveCursor(1, 24);
    console::Write("top");
    console::MoveCursor(78, 25);
    // Columns 78 to 80 take "abc". The rest wraps below row 25, which scrolls the screen by one
    // row: "top" goes from row 24 to 23 and "de" starts the new bottom row.
    console::Write("abcde");
    EXPECT_EQ(pc.TextAt(1, 23, 3), "top");
    EXPECT_EQ(pc.TextAt(78, 24, 3), "abc");
    EXPECT_EQ(pc.TextAt(1, 25, 3), "de ");
    // A line feed on the bottom row scrolls as well, so "de" moves up to row 24.
    console::Write("\r\nx");
    EXPECT_EQ(pc.TextAt(1, 25, 2), "x ");
    EXPECT_EQ(pc.TextAt(1, 24, 3), "de ");
}

TEST(Console, BiosCellWritesNeverScroll) {
    VirtualPc pc;
    console::MoveCursor(1, 1);
    console::Write("first");
    // This is the last cell of the screen. A scroll here would push "first" off row 1.
    platform::bios::PutCell(80, 25, 0xDB, 0x0A);
    EXPECT_EQ(pc.TextAt(1, 1, 5), "first");
    EXPECT_EQ(static_cast<unsigned char>(pc.CharAt(80, 25)), 0xDB);
    EXPECT_EQ(pc.AttrAt(80, 25), 0x0A);
}

TEST(Console, TextOnTheGraphicsScreenGoesThroughTheBios) {
    VirtualPc pc;
    pc.EnterGraphics();
    platform::bios::RouteConsole(true);
    console::SetTextBackground(1);
    console::SetTextColour(12);
    console::MoveCursor(3, 2); // cell box from pixel (16, 16)
    console::Write("Hi");
    // The cell is filled with the background, the glyph drawn in the foreground.
    const int fg = pc.CountPixels(12, 16, 16, 31, 31);
    const int bg = pc.CountPixels(1, 16, 16, 31, 31);
    EXPECT_GT(fg, 10);
    EXPECT_GT(bg, 100);
    // Two cells of 8 by 16 pixels make 256, so each pixel of the box has one of the two colours.
    EXPECT_EQ(fg + bg, 256);
    EXPECT_EQ(pc.Pixel(15, 16), 0);
    EXPECT_EQ(pc.Pixel(32, 16), 0);
    EXPECT_EQ(GraphicsItems(pc.Dump()), std::vector<GraphicsItem>({{16, 16, 12, "bios", 1, "Hi"}}));
    // Clearing over it removes the item.
    console::MoveCursor(1, 2);
    console::SetTextBackground(0);
    // The clear starts at column 1 and so covers both cells of "Hi".
    console::ClearToLineEnd();
    EXPECT_EQ(GraphicsItems(pc.Dump()), std::vector<GraphicsItem>());
    EXPECT_EQ(pc.Pixel(20, 20), 0);
}

TEST(Console, ReadLineEchoesAndEdits) {
    VirtualPc pc("\"abx\" <Backspace> <Up> \"c\" <Enter>");
    console::MoveCursor(1, 3);
    // Backspace takes the x away and the Up key adds nothing, which leaves "ab" for the c to
    // follow. Enter then puts the cursor at the start of the next row.
    EXPECT_EQ(console::ReadLine(3), "abc");
    EXPECT_EQ(pc.TextAt(1, 3, 4), "abc ");
    EXPECT_EQ(console::CursorRow(), 4);
    EXPECT_EQ(console::CursorCol(), 1);
}

TEST(Console, ReadNumberTakesTheWordsOfALineOneByOne) {
    struct Case {
        const char* script;
        // An empty value stands for a word that is not a whole number. It uses up that word alone:
        // after the x in "3  4 x 5" the next read still gives 5.
        std::vector<std::optional<long>> values; // of successive reads
    };
    const Case cases[] = {
        {"\"42\" <Enter>", {42}},
        {"\" -7 \" <Enter>", {-7}},
        {"\"+3\" <Enter>", {3}},
        {"\"4x\" <Enter>", {std::nullopt}},
        {"\"1.5\" <Enter>", {std::nullopt}},
        // Blank lines are skipped; the words of one line go to the following reads.
        {"<Enter> \"  \" <Enter> \"8\" <Enter>", {8}},
        {"\"3  4 x 5\" <Enter> \"6\" <Enter>", {3, 4, std::nullopt, 5, 6}},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.script);
        for (const std::optional<long>& value : c.values) {
            EXPECT_EQ(console::ReadNumber(), value) << c.script;
        }
    }
}

TEST(Console, DiscardNumberInputDropsTheRestOfTheLine) {
    VirtualPc pc("\"1 2 3\" <Enter> \"9\" <Enter>");
    EXPECT_EQ(console::ReadNumber(), 1);
    // The 2 and 3 are still waiting here; without this call the next read would give 2.
    console::DiscardNumberInput();
    EXPECT_EQ(console::ReadNumber(), 9);
}

} // namespace
