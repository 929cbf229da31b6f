// Coloured text, centred titles, cleared lines, messages with their beep and erasure, box
// frames, the cursor, the graphics strip clearing and key reading.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/cell_text.h"
#include "toolkit/metrics.h"
#include "toolkit/numeric.h"
#include "toolkit/screen.h"
#include "toolkit/state.h"

namespace {
using testing_support::GlyphsAt;
using testing_support::VirtualPc;
namespace console = platform::console;

// Background 0 and foreground 2: the colours that WriteAt, WriteCentred and ShowMessage leave set
// for whatever is written next.
constexpr int GreenOnBlack = 0x02;

// Fills rows 1 to 24 in attribute 0x07 so that the tests can tell touched cells from untouched
// ones. Row 25 stays blank, since writing all its 80 cells would scroll the screen.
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
    // The arguments are column, row, background and foreground: 1 and 14 give the attribute 0x1E.
    // The plain Write that follows goes on at column 9, just after the four letters, in the
    // colours left behind.
    toolkit::WriteAt(5, 3, 1, 14, "Menu");
    EXPECT_EQ(pc.TextAt(5, 3, 4), "Menu");
    EXPECT_EQ(pc.AttrAt(5, 3), 0x1E);
    console::Write("next");
    EXPECT_EQ(pc.TextAt(9, 3, 4), "next");
    EXPECT_EQ(pc.AttrAt(9, 3), GreenOnBlack);
}

TEST(WriteAt, WritesOnlyTheFirst80Characters) {
    VirtualPc pc;
    // The four extra letters would wrap to the start of row 4 if the text were not cut.
    toolkit::WriteAt(1, 3, 0, 15, std::string(80, 'a') + "bbbb");
    EXPECT_EQ(pc.TextAt(1, 3, 80), std::string(80, 'a'));
    EXPECT_EQ(pc.TextAt(1, 4, 4), "    ");
}

TEST(WriteCentred, StartsAtEightyMinusLengthDivTwo) {
    struct Case {
        std::string text;
        int col;
    };
    // The division drops the remainder: 7 characters give (80 - 7) / 2 = 36, and 9 give 35. At 79
    // characters and more the result is 0, which is raised to column 1.
    const Case cases[] = {
        {"Ver 1.3", 36},           {"Calvantor", 35},         {"ab", 39},
        {std::string(78, 'x'), 1}, {std::string(79, 'x'), 1}, // column 0 would be ignored
        {std::string(90, 'x'), 1},                            // cut to 80 first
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
    // Columns 10 to 80 are 71 cells. The cursor goes back to where the clearing began, so a caller
    // can write there at once, but it has to set colours first, as black on black would not show.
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
    // Tones lists the frequencies that were started, while ToneHz is the one sounding now, so 0
    // means that the beep was switched off again. The clock is the virtual machine's, which is why
    // exact times can be expected.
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
    // The 250 ms are the beep alone; a time of 0 adds no wait and leaves the message unerased.
    EXPECT_EQ(pc.NowMs(), 250);
    EXPECT_EQ(console::TextAttribute(), GreenOnBlack);
}

TEST(ShowMessage, ErasesAfterItsTimeAtMostSixtyCells) {
    struct Case {
        int length;
        int ms;
    };
    // One length below the limit of 60 cells, one at it and one above. With 70, columns 5 to 64
    // are blanked and columns 65 to 74 keep the last ten letters. This is the text screen; over
    // graphics a longer message goes away whole.
    const Case cases[] = {{13, 1000}, {60, 300}, {70, 1000}};
    for (const Case& c : cases) {
        // The dump is taken when the beep begins, so it shows the message.
        VirtualPc pc("screen shown");
        FillText('.');
        const std::string text(c.length, 'M');
        toolkit::ShowMessage(5, 12, 0, 12, c.ms, text);
        const std::string shown = pc.Host().Screens().at("shown");
        EXPECT_EQ(testing_support::CellsAt(shown, 5, 12, c.length), text) << c.length;
        // The message's own time starts after the beep, so 1000 ms end at 1250 on the clock.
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

// count copies of text.
std::string Repeat(const std::string& text, int count) {
    // The frame characters take several bytes each in UTF-8, so the string constructor that
    // repeats a single char cannot build these rows.
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += text;
    }
    return out;
}

TEST(DrawFrame, EachStyleAsItShows) {
    struct Case {
        int style;
        // The outer x on each side belongs to the filling around the frame and the inner ones to
        // its untouched inside, so a frame drawn one cell too wide or too narrow shows up in the
        // row.
        const char* rows[5]; // columns 2..9 of rows 2..6 for a frame from (3, 2) to (8, 6)
    };
    // Style 0 draws its border in blanks. Styles 3 to 6 mix single and double lines: 3 doubles the
    // bottom, 4 both sides, 5 the top and the right, 6 the left and the bottom, each with corners
    // to match.
    const Case cases[] = {
        {0, {"x      x", "x xxxx x", "x xxxx x", "x xxxx x", "x      x"}},
        {1, {"x┌────┐x", "x│xxxx│x", "x│xxxx│x", "x│xxxx│x", "x└────┘x"}},
        {2, {"x╔════╗x", "x║xxxx║x", "x║xxxx║x", "x║xxxx║x", "x╚════╝x"}},
        {3, {"x┌────┐x", "x│xxxx│x", "x│xxxx│x", "x│xxxx│x", "x╘════╛x"}},
        {4, {"x╓────╖x", "x║xxxx║x", "x║xxxx║x", "x║xxxx║x", "x╙────╜x"}},
        {5, {"x╒════╗x", "x│xxxx║x", "x│xxxx║x", "x│xxxx║x", "x└────╜x"}},
        {6, {"x╓────┐x", "x║xxxx│x", "x║xxxx│x", "x║xxxx│x", "x╚════╛x"}},
        {7, {"x█▀▀▀▀█x", "x█xxxx█x", "x█xxxx█x", "x█xxxx█x", "x█▄▄▄▄█x"}},
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        FillText('x');
        toolkit::DrawFrame(c.style, 3, 2, 8, 6, 14);
        const std::string dump = pc.Dump();
        for (int row = 2; row <= 6; ++row) {
            // GlyphsAt counts cells, not bytes, and gives them in the same UTF-8 form as the
            // expected rows.
            EXPECT_EQ(GlyphsAt(dump, 2, row, 8), c.rows[row - 2]) << "style " << c.style;
        }
        EXPECT_EQ(pc.TextAt(1, 1, 10), std::string(10, 'x')) << "style " << c.style;
        EXPECT_EQ(pc.TextAt(1, 7, 10), std::string(10, 'x')) << "style " << c.style;
        EXPECT_EQ(pc.AttrAt(8, 6), 0x0E) << c.style;
        // Cell (4, 3) is the first one inside the frame. It still has the 0x07 of FillText, so the
        // inside keeps its colours as well as its characters.
        EXPECT_EQ(pc.AttrAt(4, 3), 0x07) << "inside unchanged, style " << c.style;
    }
}

TEST(DrawFrame, WholeScreenIncludingTheLastCellWithoutScrolling) {
    VirtualPc pc;
    // Cell (80, 25) is the corner that an ordinary write would follow with a scroll. The top edge
    // would then be gone from row 1, which the next check would notice.
    toolkit::DrawFrame(2, 1, 1, 80, 25, 10);
    const std::string dump = pc.Dump();
    EXPECT_EQ(GlyphsAt(dump, 1, 1, 80), "╔" + Repeat("═", 78) + "╗");
    for (int row = 2; row <= 24; ++row) {
        EXPECT_EQ(GlyphsAt(dump, 1, row, 80), "║" + std::string(78, ' ') + "║") << row;
    }
    EXPECT_EQ(GlyphsAt(dump, 1, 25, 80), "╚" + Repeat("═", 78) + "╝");
    EXPECT_EQ(pc.AttrAt(80, 25), 0x0A);
    EXPECT_EQ(pc.AttrAt(1, 1), 0x0A);
}

TEST(DrawFrame, DegenerateFramesOverlapTheirCornersInDrawingOrder) {
    struct Case {
        int style, left, top, right, bottom;
        const char* cells; // left to right, or top to bottom for one column
    };
    // Where a frame has no width or height, its parts share cells and the one drawn last shows.
    // The mixed styles make this visible: in style 5 the left edge is single and the right one
    // double, so the single line in one column proves that the left edge came later. Changing the
    // drawing order breaks these cases.
    const Case cases[] = {
        // One column: top-right over top-left, left edge over right edge, bottom-left last.
        {5, 10, 3, 10, 6, "╗││└"},
        // One row: bottom-left over top-left, bottom edge over top edge, bottom-right last.
        {3, 4, 9, 8, 9, "╘═══╛"},
        {7, 4, 9, 6, 9, "█▄█"},
        // A single cell: the bottom-left corner is drawn last.
        {6, 20, 20, 20, 20, "╚"},
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        FillText('x');
        toolkit::DrawFrame(c.style, c.left, c.top, c.right, c.bottom, 10);
        const std::string dump = pc.Dump();
        // Collecting row by row serves all shapes: one glyph from each row for a column, all
        // glyphs from one row for a row.
        std::string cells;
        for (int row = c.top; row <= c.bottom; ++row) {
            cells += GlyphsAt(dump, c.left, row, c.right - c.left + 1);
        }
        EXPECT_EQ(cells, c.cells) << "style " << c.style;
        // An edge between corners that touch or coincide has no cells of its own and must not
        // spill over, so the neighbours to the right, below and above have to keep their x.
        EXPECT_EQ(pc.CharAt(c.right + 1, c.top), 'x') << "style " << c.style;
        EXPECT_EQ(pc.CharAt(c.left, c.bottom + 1), 'x') << "style " << c.style;
        EXPECT_EQ(pc.CharAt(c.left, c.top - 1), 'x') << "style " << c.style;
    }
}

TEST(DrawFrame, AttributeCarriesBothColours) {
    VirtualPc pc;
    // The last argument is a whole attribute and not only a foreground: 0x1E is yellow on blue.
    // One corner and one cell of the bottom edge are checked.
    toolkit::DrawFrame(1, 2, 2, 4, 4, 0x1E);
    EXPECT_EQ(pc.AttrAt(2, 2), 0x1E);
    EXPECT_EQ(pc.AttrAt(3, 4), 0x1E);
}

TEST(Cursor, ShapeSetsWhiteAndTheScanLines) {
    VirtualPc pc;
    console::SetTextBackground(1);
    console::SetTextColour(4);
    // Only the low part of each value counts as a scan line: 0x105 gives 5 and 0x207 gives 7. The
    // foreground turns to 15 while the background of 1 stays, hence 0x1F.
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
    // The saved position is toolkit state that outlives a test, so it is reset before
    // SaveTextCursor stores (12, 7).
    toolkit::ResetToolkitState();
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
    pc.EnterGraphics();
    // The cursor is moved away once more, so the position after BackToText has to come from the
    // saved one. The same saved position serves both calls.
    console::MoveCursor(3, 3);
    toolkit::BackToText();
    EXPECT_EQ(pc.Display().mode, platform::Mode::Text);
    EXPECT_EQ(console::CursorCol(), 12);
    EXPECT_EQ(console::CursorRow(), 7);
}

// Each test starts on a graphics screen filled with colour 5, calls ClearGraphRows, and has
// ExpectCleared compare the zero pixels with one rectangle. The clipped viewport set last in SetUp
// matters: clearing without going back to the whole screen first would land in the wrong place or
// be cut off. The toolkit state is reset before and after, because one test changes the character
// size.
class ClearGraphRowsTest : public testing::Test {
protected:
    void SetUp() override {
        toolkit::ResetToolkitState();
        pc.EnterGraphics();
        pc.FillPixels(5);
        // Something else left a clipped viewport behind.
        platform::graph::SetViewport(10, 10, 100, 100, true);
    }
    void TearDown() override { toolkit::ResetToolkitState(); }

    // Checks that exactly the rectangle (inclusive) was cleared.
    void ExpectCleared(int left, int top, int right, int bottom) {
        // Both corners belong to the rectangle, hence the + 1. A full count of 0 inside and a
        // count of 5 that is short by just this area show together that nothing outside was
        // touched.
        const int area = (right - left + 1) * (bottom - top + 1);
        EXPECT_EQ(pc.CountPixels(0, left, top, right, bottom), area)
            << left << "," << top << " - " << right << "," << bottom;
        EXPECT_EQ(pc.CountPixels(5), platform::GraphWidth * platform::GraphHeight - area)
            << "outside " << left << "," << top << " - " << right << "," << bottom;
        // The whole screen, unclipped, must be the viewport afterwards, not the one that SetUp
        // left.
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
    // One character of 8 pixels to the left of 100 is 92. The strip begins one pixel above 50 and
    // always runs to the right edge at 639.
    toolkit::ClearGraphRows(100, 50);
    ExpectCleared(92, 49, 639, 68);
}

TEST_F(ClearGraphRowsTest, ClampsAtTheTopLeftCorner) {
    // The left edge would be -8 and the top -1; both are raised to 0, while the bottom is still
    // counted from the given row.
    toolkit::ClearGraphRows(0, 0);
    ExpectCleared(0, 0, 639, 18);
}

TEST_F(ClearGraphRowsTest, ClampsAtTheBottomRightCorner) {
    // 700 - 8 = 692 lies beyond the screen and is lowered to 639, which leaves a strip one pixel
    // wide. The bottom stops at 479.
    toolkit::ClearGraphRows(700, 470);
    ExpectCleared(639, 469, 639, 479);
}

TEST_F(ClearGraphRowsTest, UsesTheScreenMetrics) {
    // With these sizes the left edge is 20 - 4 = 16 and the bottom is 39, so the strip follows the
    // current metrics and not fixed numbers.
    toolkit::CharWidth = 4;
    toolkit::CharHeight = 10;
    toolkit::ClearGraphRows(20, 30);
    ExpectCleared(16, 29, 639, 39);
}

TEST(CellText, WritesAtTheCellInItsColourAsFarAsTheScreensEdge) {
    struct Case {
        toolkit::Cell at;
        int colour;
        std::string text;
        std::string seen;
    };
    // Cells count from 0 here, unlike console columns and rows, so 79 and 24 are the last ones.
    // From column 56 there is room for 80 - 56 = 24 characters, and from 79 for one.
    const Case cases[] = {
        {{32, 8}, 13, "Plotting", "Plotting"},
        // A formula of the field's 60 characters on a panel from column 56: 24 of them fit.
        {{56, 2}, 14, std::string(60, 'X'), std::string(24, 'X')},
        {{79, 24}, 2, "ab", "a"},
    };
    for (const Case& c : cases) {
        VirtualPc pc;
        pc.EnterGraphics();
        toolkit::CellText(c.at, c.colour, c.text);
        const std::string dump = pc.Dump();
        EXPECT_EQ(testing_support::TextAtCell(dump, c.at.col, c.at.row), c.seen) << c.text;
        EXPECT_EQ(testing_support::ColourAtCell(dump, c.at.col, c.at.row), c.colour) << c.text;
        EXPECT_EQ(platform::graph::Colour(), c.colour) << "stays the drawing colour";
        // The text has to be cut before it is drawn: characters drawn past the edge would be
        // counted here even though nobody could see them.
        EXPECT_EQ(pc.Machine().overruns.offScreen, 0u) << c.text;
    }
}

TEST(ClearScreenBlack, ClearsEveryCellBlackOnBlackAndLeavesThoseColours) {
    VirtualPc pc;
    FillText('x');
    toolkit::ClearScreenBlack();
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(pc.TextAt(1, row, 80), std::string(80, ' ')) << "row " << row;
        for (int col = 1; col <= 80; ++col) {
            // ASSERT ends the test at the first wrong cell, where EXPECT could report up to 2000
            // of them.
            ASSERT_EQ(pc.AttrAt(col, row), 0x00) << col << "," << row;
        }
    }
    console::MoveCursor(3, 4);
    console::Write("hidden");
    EXPECT_EQ(pc.AttrAt(3, 4), 0x00);
}

TEST(ReadKeyEx, SplitsExtendedKeysFromCharacters) {
    VirtualPc pc(R"("a" <Up> <Enter> <F10> <Esc> <Alt-H>)");
    struct Expected {
        bool extended;
        int code;
    };
    // For an extended key the code is its scan code, 72 for Up, 68 for F10 and 35 for Alt-H;
    // otherwise it is the character code. The flag is needed because the ranges overlap: 72 is
    // also the letter H.
    const Expected expected[] = {{false, 'a'}, {true, 72},  {false, 13},
                                 {true, 68},   {false, 27}, {true, 35}};
    for (const Expected& e : expected) {
        // Both variables start with wrong values, so a call that failed to set one of them would
        // be noticed.
        bool extended = !e.extended;
        int code = -1;
        toolkit::ReadKeyEx(extended, code);
        EXPECT_EQ(extended, e.extended) << e.code;
        EXPECT_EQ(code, e.code);
    }
}

TEST(Numeric, MinMaxAndSlope) {
    // The arguments are x and y of the first point, then of the second. Equal x values would
    // divide by zero and give 3.0E38 instead. The case with 1.0e-30 is not vertical, so it is
    // divided, and its 1.0e60 overflows a float to infinity.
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
