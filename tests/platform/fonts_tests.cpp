// The virtual PC's fonts: code page 437 bitmap glyphs that join across cells, the Unicode
// table of the text dumps, and stroked text that fits the screen and scales with its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fonts/fonts.h"

namespace {

using platform::fonts::Cp437Unicode;
using platform::fonts::Glyph8x16;
using platform::fonts::Glyph8x8;
using platform::fonts::StrokeFont;

// One bitmap font seen as a cell size and a row accessor.
struct BitmapFont {
    const char* name;
    int heightPx;
    // Rows are read through a function because the two glyph tables differ in row count. There is
    // no bounds check, so y must stay below heightPx.
    std::uint8_t (*row)(int code, int y);
};
const BitmapFont BitmapFonts[] = {
    {"8x16", 16, [](int code, int y) { return Glyph8x16[code][y]; }},
    {"8x8", 8, [](int code, int y) { return Glyph8x8[code][y]; }},
};

bool Pixel(const BitmapFont& font, int code, int x, int y) {
    // Bit 7 is the leftmost pixel. A row of 0xF0 is on for x 0 to 3 and off for x 4 to 7.
    return (font.row(code, y) >> (7 - x)) & 1;
}

// Box-drawing characters and their arms: 0 none, 1 single line, 2 double line.
struct BoxCase {
    int code;
    // A style is also the number of pixels the arm inks on the edge, and it indexes the three-slot
    // arrays of the joining test, so it must stay within 0 to 2.
    int up, down, left, right;
};
// Covers every code from 0xB3 to 0xDA. For example, 0xB5 has single arms up and down, a double arm
// to the left and nothing to the right.
const BoxCase BoxCases[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
    {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
    {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
    {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
    {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
    {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

// The inked pixels along one edge of a cell, as a bit set of positions.
unsigned EdgeInk(const BitmapFont& font, int code, char edge) {
    unsigned ink = 0;
    // The top and bottom edges are 8 pixels long; the sides are as long as the cell is high.
    const int length = edge == 'u' || edge == 'd' ? 8 : font.heightPx;
    for (int i = 0; i < length; ++i) {
        const bool on = edge == 'u'   ? Pixel(font, code, i, 0)
                        : edge == 'd' ? Pixel(font, code, i, font.heightPx - 1)
                        : edge == 'l' ? Pixel(font, code, 0, i)
                                      : Pixel(font, code, 7, i);
        // Bit i stands for position i, counted from the left on the top and bottom edges and from
        // the top on the sides. Opposite edges therefore give equal numbers when their ink lines
        // up. This is the reverse of a row byte's order: 0x80 in the top row gives ink 1.
        ink |= static_cast<unsigned>(on) << i;
    }
    return ink;
}

int Bits(unsigned value) {
    int count = 0;
    // Each pass clears the lowest set bit, so the loop runs once per bit: 1010 becomes 1000, then
    // 0, and the count is 2. Zero gives 0.
    for (; value != 0; value &= value - 1) {
        ++count;
    }
    return count;
}

// A cell's edge touches its neighbour's opposite edge, so both must ink the same pixels for
// every arm style: then any two characters with matching arms join.
TEST(BitmapFonts, BoxDrawingArmsReachTheEdgesAtTheSamePlaces) {
    for (const BitmapFont& font : BitmapFonts) {
        unsigned vertical[3] = {0, 0, 0};   // edge ink of an up/down arm, by style
        unsigned horizontal[3] = {0, 0, 0}; // edge ink of a left/right arm, by style
        for (const BoxCase& c : BoxCases) {
            SCOPED_TRACE(std::string(font.name) + " code " + std::to_string(c.code));
            const struct {
                char edge;
                int style;
                // Up and down arms share one array, as do left and right ones, so ink leaving the
                // bottom of one cell is held to the same positions as ink entering the top of the
                // next.
                unsigned* seen;
            } arms[] = {{'u', c.up, vertical},
                        {'d', c.down, vertical},
                        {'l', c.left, horizontal},
                        {'r', c.right, horizontal}};
            for (const auto& arm : arms) {
                const unsigned ink = EdgeInk(font, c.code, arm.edge);
                EXPECT_EQ(Bits(ink), arm.style) << "edge " << arm.edge;
                // An absent arm is fully checked by the count above and has no position to
                // compare.
                if (arm.style == 0) {
                    continue;
                }
                // The first arm of a style becomes the reference for all later ones in this font.
                // Zero can mark an unset slot because an arm that is present must ink at least one
                // pixel.
                if (arm.seen[arm.style] == 0) {
                    arm.seen[arm.style] = ink;
                }
                EXPECT_EQ(ink, arm.seen[arm.style]) << "edge " << arm.edge;
            }
        }
        // The double line straddles the single one.
        EXPECT_LT(vertical[2] & -vertical[2], vertical[1]) << font.name;
        // For an unsigned value, v & -v keeps only the lowest set bit, the first of the two lines.
        // With a single line at bit 3 (8) and a double one at bits 2 and 4 (20), the two checks
        // read 4 < 8 and 20 > 8.
        EXPECT_GT(vertical[2], vertical[1]) << font.name;
        EXPECT_LT(horizontal[2] & -horizontal[2], horizontal[1]) << font.name;
        EXPECT_GT(horizontal[2], horizontal[1]) << font.name;
    }
}

TEST(BitmapFonts, HorizontalAndVerticalLinesSpanTheCell) {
    for (const BitmapFont& font : BitmapFonts) {
        SCOPED_TRACE(font.name);
        int lineRow = -1;
        for (int y = 0; y < font.heightPx; ++y) {
            if (font.row(0xC4, y) != 0) {
                // lineRow is still -1 at the first inked row, so this fails only when another
                // inked row follows.
                EXPECT_EQ(lineRow, -1) << "second inked row " << y;
                EXPECT_EQ(font.row(0xC4, y), 0xFF);
                lineRow = y;
            }
        }
        EXPECT_NE(lineRow, -1);
        const std::uint8_t column = font.row(0xB3, 0);
        // Without this check a blank glyph would pass the loop below, since all its rows are equal
        // too.
        EXPECT_EQ(Bits(column), 1);
        for (int y = 0; y < font.heightPx; ++y) {
            EXPECT_EQ(font.row(0xB3, y), column) << "row " << y;
        }
    }
}

TEST(BitmapFonts, BlocksAndShades) {
    for (const BitmapFont& font : BitmapFonts) {
        SCOPED_TRACE(font.name);
        const int half = font.heightPx / 2;
        int shadeInk[3] = {0, 0, 0};
        for (int y = 0; y < font.heightPx; ++y) {
            EXPECT_EQ(font.row(0xDB, y), 0xFF) << "full block row " << y;
            EXPECT_EQ(font.row(0xDC, y), y >= half ? 0xFF : 0x00) << "lower half row " << y;
            EXPECT_EQ(font.row(0xDF, y), y < half ? 0xFF : 0x00) << "upper half row " << y;
            EXPECT_EQ(font.row(0xDD, y), 0xF0) << "left half row " << y;
            EXPECT_EQ(font.row(0xDE, y), 0x0F) << "right half row " << y;
            for (int shade = 0; shade < 3; ++shade) {
                // Adds up the ink of the whole cell, as single rows of a shade may differ in
                // density.
                shadeInk[shade] += Bits(font.row(0xB0 + shade, y));
                // Shades tile: a row repeats four rows down, wrapping round the cell.
                EXPECT_EQ(font.row(0xB0 + shade, y),
                          font.row(0xB0 + shade, (y + 4) % font.heightPx));
            }
        }
        // The shades ink a quarter, a half and three quarters of the cell: 32, 64 and 96 of 128
        // pixels in the 8x16 font, 16, 32 and 48 of 64 in the 8x8 one. Multiplying instead of
        // dividing keeps a stray pixel visible: 33 * 4 is 132, whereas 128 / 4 would have to be
        // compared with a rounded value in other sizes.
        const int cellPx = 8 * font.heightPx;
        EXPECT_EQ(shadeInk[0] * 4, cellPx);
        EXPECT_EQ(shadeInk[1] * 2, cellPx);
        EXPECT_EQ(shadeInk[2] * 4, cellPx * 3);
    }
}

// A table shifted by one code, or glyphs lost in conversion, shows up here.
TEST(BitmapFonts, PrintableAsciiGlyphsAreInkedAndDistinct) {
    for (const BitmapFont& font : BitmapFonts) {
        // Starts empty for each font, so glyphs are compared only with others of the same font.
        std::set<std::vector<std::uint8_t>> seen;
        for (int code = 32; code < 127; ++code) {
            std::vector<std::uint8_t> rows;
            for (int y = 0; y < font.heightPx; ++y) {
                rows.push_back(font.row(code, y));
            }
            // The parentheses matter: they make heightPx rows of zero, where braces would make a
            // list of two values.
            const bool blank = std::vector<std::uint8_t>(font.heightPx, 0) == rows;
            EXPECT_EQ(blank, code == ' ') << font.name << " code " << code;
            // insert reports false when an earlier code already has exactly these rows.
            EXPECT_TRUE(seen.insert(rows).second) << font.name << " code " << code;
        }
    }
}

TEST(BitmapFonts, EveryCodeAboveSpaceButTheLastIsInked) {
    for (const BitmapFont& font : BitmapFonts) {
        // The range also takes in the codes below the space, which must have pictures too. Codes 0
        // and 255 are left unchecked.
        for (int code = 1; code < 255; ++code) {
            std::uint8_t ink = 0;
            for (int y = 0; y < font.heightPx; ++y) {
                ink |= font.row(code, y);
            }
            EXPECT_EQ(ink != 0, code != ' ') << font.name << " code " << code;
        }
    }
}

TEST(Cp437Unicode, MapsTheCodePage) {
    const struct {
        int code;
        char32_t unicode;
    } cases[] = {{0x00, U' '},      {0x01, U'\u263A'}, {0x0F, U'\u263C'}, {0x1F, U'\u25BC'},
                 {0x41, U'A'},      {0x7E, U'~'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
                 {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'},
                 {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xFE, U'\u25A0'},
                 {0xFF, U'\u00A0'}};
    for (const auto& c : cases) {
        EXPECT_EQ(Cp437Unicode[c.code], c.unicode) << "code " << c.code;
    }
    // Code 0 is left out because it maps to a space, as 0x20 does in code page 437, and would be a
    // duplicate. The remaining 255 codes must all differ, so a dump character identifies its code.
    const std::set<char32_t> distinct(Cp437Unicode + 1, Cp437Unicode + 256);
    EXPECT_EQ(distinct.size(), 255u);
}

struct Segment {
    int x1, y1, x2, y2;
};

// Collects the strokes instead of drawing them, so tests can examine coordinates without a screen.
std::vector<Segment> Strokes(StrokeFont font, int size, int x, int y, std::string_view text) {
    std::vector<Segment> segments;
    platform::fonts::DrawStrokeText(
        font, size, x, y, text,
        [](void* context, int x1, int y1, int x2, int y2) {
            // The context is the address of the local vector passed below, so the cast must match
            // its type and the callback may run only during the DrawStrokeText call.
            static_cast<std::vector<Segment>*>(context)->push_back({x1, y1, x2, y2});
        },
        &segments);
    return segments;
}

struct StrokeCase {
    StrokeFont font;
    const char* name;
};
const StrokeCase StrokeFonts[] = {{StrokeFont::Triplex, "triplex"}, {StrokeFont::Gothic, "gothic"}};

constexpr std::string_view Welcome = "WELCOME TO THE SECTION ON SEARCHING!";

TEST(StrokeText, WelcomeLineFitsTheScreenFromColumnEleven) {
    for (const StrokeCase& f : StrokeFonts) {
        SCOPED_TRACE(f.name);
        // Column eleven of 8-pixel cells starts at x 88, which leaves 552 pixels for the text.
        // This checks the reported width; the loop below checks the strokes themselves.
        EXPECT_LE(88 + platform::fonts::StrokeTextWidth(f.font, 3, Welcome), 640);
        const std::vector<Segment> segments = Strokes(f.font, 3, 88, 100, Welcome);
        // An empty list would let the loop pass without checking anything.
        ASSERT_FALSE(segments.empty());
        for (const Segment& s : segments) {
            EXPECT_LT(std::max(s.x1, s.x2), 640);
        }
    }
}

TEST(StrokeText, CapitalIsAboutTwentySevenPixelsTallAtSizeThree) {
    for (const StrokeCase& f : StrokeFonts) {
        // The extremes start the wrong way round so that the first stroke replaces both. With no
        // strokes the height comes out as -1999 and the lower bound fails.
        int top = 1000;
        int bottom = -1000;
        for (const Segment& s : Strokes(f.font, 3, 0, 0, "E")) {
            top = std::min({top, s.y1, s.y2});
            bottom = std::max({bottom, s.y1, s.y2});
        }
        EXPECT_GE(bottom - top + 1, 24) << f.name;
        EXPECT_LE(bottom - top + 1, 30) << f.name;
    }
}

TEST(StrokeText, SizesScaleLinearlyAndAreClamped) {
    for (const StrokeCase& f : StrokeFonts) {
        SCOPED_TRACE(f.name);
        const int width1 = platform::fonts::StrokeTextWidth(f.font, 1, Welcome);
        const int width3 = platform::fonts::StrokeTextWidth(f.font, 3, Welcome);
        // Rounding at size 1 is tripled here, so one pixel of error there may become three.
        EXPECT_NEAR(width1 * 3, width3, 3);
        for (int size = 2; size <= 10; ++size) {
            // Dividing by 3.0 keeps the fraction: a width of 500 at size 3 predicts 1666.67 at
            // size 10, so 1666 and 1667 both pass.
            EXPECT_NEAR(platform::fonts::StrokeTextWidth(f.font, size, Welcome),
                        width3 * size / 3.0, 1.0)
                << "size " << size;
            EXPECT_NEAR(platform::fonts::StrokeTextHeight(f.font, size),
                        platform::fonts::StrokeTextHeight(f.font, 3) * size / 3.0, 2.0)
                << "size " << size;
        }
        // Sizes outside 1 to 10 behave as the nearest end of that range.
        EXPECT_EQ(platform::fonts::StrokeTextWidth(f.font, 0, Welcome), width1);
        EXPECT_EQ(platform::fonts::StrokeTextWidth(f.font, 11, Welcome),
                  platform::fonts::StrokeTextWidth(f.font, 10, Welcome));
    }
}

TEST(StrokeText, EveryGlyphStaysInsideItsBox) {
    for (const StrokeCase& f : StrokeFonts) {
        for (const int size : {1, 3, 10}) {
            const int height = platform::fonts::StrokeTextHeight(f.font, size);
            // Ending at '~' (126) lets ch step to 127 without overflowing a signed char.
            for (char ch = '!'; ch <= '~'; ++ch) {
                const std::string text(1, ch);
                const int width = platform::fonts::StrokeTextWidth(f.font, size, text);
                // An origin away from zero exposes strokes that fall left of or above the box, and
                // any that ignore the position given.
                const std::vector<Segment> segments = Strokes(f.font, size, 50, 60, text);
                EXPECT_FALSE(segments.empty()) << f.name << " '" << ch << "'";
                for (const Segment& s : segments) {
                    for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                        // The right edge is inclusive but the bottom is not: with width 20 and
                        // height 30, x may be 50 to 70 and y 60 to 89.
                        EXPECT_TRUE(x >= 50 && x <= 50 + width && y >= 60 && y < 60 + height)
                            << f.name << " size " << size << " '" << ch << "' at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(StrokeText, UnknownCodesDrawAsBlankAdvance) {
    for (const StrokeCase& f : StrokeFonts) {
        const std::vector<Segment> expected = Strokes(f.font, 2, 0, 0, "A B");
        // The literal is split because a hex escape takes in every hex digit that follows, and B
        // is one.
        const std::vector<Segment> actual = Strokes(f.font, 2, 0, 0,
                                                    "A\x80"
                                                    "B");
        // Must stop the test on a mismatch, as the loop indexes both lists by the length of one.
        ASSERT_EQ(actual.size(), expected.size()) << f.name;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            // Equal x positions show that the B lands where it would after a space.
            EXPECT_EQ(actual[i].x1, expected[i].x1) << f.name;
            EXPECT_EQ(actual[i].x2, expected[i].x2) << f.name;
        }
        EXPECT_EQ(platform::fonts::StrokeTextWidth(f.font, 2,
                                                   "A\x01"
                                                   "B"),
                  platform::fonts::StrokeTextWidth(f.font, 2, "A B"));
        // Where char is signed, 0xFF arrives as a negative value and 0x7F as a positive one;
        // neither may produce a stroke.
        EXPECT_TRUE(Strokes(f.font, 2, 0, 0, "\x7F\xFF").empty()) << f.name;
    }
}

} // namespace
