// Pattern fills of bars and polygons: the slash patterns, alignment to the screen, clipping,
// the outline, and the characters of text items a fill erases.
#include <climits>

#include "graph_fixture.h"
#include "platform/graph_raster.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;
using platform::FillPattern;

// Interior pixel (x, y) of a slash fill: lit when the diagonal through it is on.
struct SlashCase {
    FillPattern pattern;
    int colour;
    int towardsX, towardsY; // the next lit pixel along the stroke
    int gap;                // lit pixels every gap columns along a row
};
const SlashCase slashCases[] = {
    {FillPattern::LightSlashes, 2, 1, -1, 8},    // up to the right
    {FillPattern::LightBackSlashes, 1, 1, 1, 8}, // down to the right
};

TEST_F(GraphTest, LightSlashesRiseToTheRightAndBackSlashesFall) {
    for (const SlashCase& c : slashCases) {
        ClearScreenMemory();
        g::SetFill(c.pattern, c.colour);
        g::SetColour(5);
        g::FillBar(10, 10, 200, 100);
        int lit = 0;
        for (int y = 12; y <= 98; ++y) {
            for (int x = 12; x <= 198; ++x) {
                if (Pixel(x, y) != c.colour) {
                    EXPECT_EQ(Pixel(x, y), 0);
                    continue;
                }
                ++lit;
                EXPECT_EQ(Pixel(x + c.towardsX, y + c.towardsY), c.colour) << x << "," << y;
                EXPECT_EQ(Pixel(x - c.towardsX, y + c.towardsY), 0) << "not the mirror";
                for (int k = 1; k < c.gap && x + k < 200; ++k) {
                    EXPECT_EQ(Pixel(x + k, y), 0) << "thin";
                }
                if (x + c.gap < 200) {
                    EXPECT_EQ(Pixel(x + c.gap, y), c.colour);
                }
            }
        }
        EXPECT_NEAR(lit, 187 * 87 / 8, 40);
        // outline in the drawing colour
        EXPECT_EQ(Count(5, 10, 10, 200, 10), 191);
        EXPECT_EQ(Count(5, 10, 100, 200, 100), 191);
        EXPECT_EQ(Count(5, 10, 11, 10, 99), 89);
    }
}

// The pattern is tied to the screen, not to the bar or the viewport, so bars side by side
// and bars drawn in different viewports continue one another's pattern.
TEST_F(GraphTest, FillPatternIsAlignedToTheScreen) {
    struct Case {
        int vpLeft, vpTop;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 40, 30},       {0, 0, 41, 0, 77, 30},  {3, 5, 80, 1, 120, 25},
        {101, 37, 0, 0, 50, 50},    {0, 0, 13, 31, 90, 70}, {250, 250, -20, -20, 30, 30},
        {0, 0, 200, 300, 240, 340}, // holds the model pixels below
    };
    for (FillPattern pattern : {FillPattern::LightSlashes, FillPattern::LightBackSlashes,
                                FillPattern::Slashes, FillPattern::Hatch}) {
        ClearScreenMemory();
        g::SetFill(pattern, 12);
        g::SetColour(12);
        g::SetLineStyle(platform::LineStyle::Solid);
        for (const Case& c : cases) {
            g::SetViewport(c.vpLeft, c.vpTop, 639, 479, true);
            g::FillBar(c.left, c.top, c.right, c.bottom);
        }
        // Every interior pixel matches the pixel of the same screen phase in the last bar.
        for (const Case& c : cases) {
            const int left = c.vpLeft + c.left < c.vpLeft ? c.vpLeft : c.vpLeft + c.left;
            const int top = c.vpTop + c.top < c.vpTop ? c.vpTop : c.vpTop + c.top;
            for (int y = top + 1; y < c.vpTop + c.bottom; ++y) {
                for (int x = left + 1; x < c.vpLeft + c.right; ++x) {
                    const int modelX = 208 + (x & 7);
                    const int modelY = 304 + (y & 7);
                    ASSERT_EQ(Pixel(x, y), Pixel(modelX, modelY))
                        << "pattern " << static_cast<int>(pattern) << " at " << x << "," << y;
                }
            }
        }
    }
}

// Boxes starting at every phase of the 8-pixel pattern, narrower than it, across one and two
// of its repeats and wide: each pixel is its pattern bit, and nothing beside the box changes.
TEST_F(GraphTest, PatternBoxesOfEveryAlignmentAndWidthHoldTheirPatternBits) {
    namespace raster = platform::graph::raster;
    const std::uint8_t rows[8] = {0x00, 0xFF, 0x81, 0x7E, 0xA5, 0x5A, 0x01, 0x80};
    for (int left = 0; left <= 8; ++left) {
        for (int width : {1, 2, 5, 7, 8, 9, 15, 16, 17, 23, 64, 101}) {
            pc.FillPixels(9);
            const int top = 13 + left; // rows of every phase
            raster::FillBox(raster::Box{left + 40, top, left + 40 + width - 1, top + 9}, rows, 12);
            for (int y = top - 1; y <= top + 10; ++y) {
                for (int x = left + 39; x <= left + 40 + width; ++x) {
                    const bool inside =
                        x >= left + 40 && x < left + 40 + width && y >= top && y <= top + 9;
                    const int expected = !inside ? 9 : ((rows[y & 7] >> (7 - (x & 7))) & 1) * 12;
                    ASSERT_EQ(Pixel(x, y), expected) << "box from " << left + 40 << " width "
                                                     << width << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(GraphTest, FillOverwritesWithZeroWherePatternIsClear) {
    g::SetFill(FillPattern::Solid, 14);
    g::FillBar(0, 0, 100, 100);
    g::SetFill(FillPattern::LightSlashes, 3);
    g::FillBar(20, 20, 60, 60);
    EXPECT_EQ(Count(14, 21, 21, 59, 59), 0);
    EXPECT_EQ(Count(3, 21, 21, 59, 59) + Count(0, 21, 21, 59, 59), 39 * 39);
    g::SetFill(FillPattern::Empty, 3);
    g::FillBar(20, 20, 60, 60);
    EXPECT_EQ(Count(0, 21, 21, 59, 59), 39 * 39);
}

TEST_F(GraphTest, ClippedFillsStayInsideTheViewport) {
    const int left = 100, top = 120, right = 260, bottom = 200;
    struct Case {
        const char* what;
        void (*fill)();
    };
    const Case cases[] = {
        {"bar", [] { g::FillBar(-5000, -5000, 5000, 5000); }},
        {"huge bar", [] { g::FillBar(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }},
        {"polygon",
         [] {
             const int xy[] = {-3000, -10, 2000, 40, 50, 4000};
             g::FillPolygon(xy, 3);
         }},
        {"huge polygon",
         [] {
             const int xy[] = {INT_MIN, INT_MIN, INT_MAX, INT_MIN,
                               INT_MAX, INT_MAX, INT_MIN, INT_MAX};
             g::FillPolygon(xy, 4);
         }},
    };
    for (const Case& c : cases) {
        ClearScreenMemory();
        g::SetViewport(left, top, right, bottom, true);
        g::SetFill(FillPattern::Solid, 9);
        c.fill();
        EXPECT_EQ(CountOutside(left, top, right, bottom), 0) << c.what;
        EXPECT_GT(Count(9, left, top, right, bottom), 0) << c.what;
    }
}

TEST_F(GraphTest, PolygonIsFilledInsideAndOutlinedInTheDrawingColour) {
    // A strip between the axis row 200 and a rising segment, closed by repeating the start.
    const int strip[] = {40, 200, 40, 150, 90, 120, 90, 200, 40, 200};
    g::SetColour(10);
    g::SetFill(FillPattern::Solid, 12);
    g::FillPolygon(strip, 5);
    EXPECT_EQ(Pixel(60, 180), 12);
    EXPECT_EQ(Pixel(85, 130), 12);
    EXPECT_EQ(Pixel(45, 130), 0) << "above the slanted edge";
    EXPECT_EQ(Pixel(40, 170), 10);
    EXPECT_EQ(Pixel(65, 135), 10);
    EXPECT_EQ(Pixel(90, 160), 10);
    EXPECT_EQ(Pixel(60, 200), 10);
    EXPECT_EQ(Count(12, 0, 0, 39, 479) + Count(12, 91, 0, 639, 479), 0);

    // Even-odd: the middle of a pentagram is outside.
    ClearScreenMemory();
    const int star[] = {300, 100, 360, 280, 210, 170, 390, 170, 240, 280};
    g::FillPolygon(star, 5);
    EXPECT_EQ(Pixel(300, 200), 0);
    EXPECT_EQ(Pixel(300, 140), 12);
    EXPECT_EQ(Pixel(300, 90), 0);
}

TEST_F(GraphTest, FillsAndClearsEraseTheCharactersTheyCover) {
    struct Case {
        const char* what;
        void (*action)();
        const char* seen;
    };
    // "ABC" has its cells at x 10, 18 and 26, y 10..17; "DEF" the same at y 100..107.
    const Case cases[] = {
        {"bar over A, B and the left of C", [] { g::FillBar(0, 0, 30, 20); },
         "C@26,10 | DEF@10,100"},
        {"bar over B alone", [] { g::FillBar(18, 0, 25, 30); }, "A@10,10 | C@26,10 | DEF@10,100"},
        {"bar on a corner without ink", [] { g::FillBar(10 + 23, 10 + 7, 40, 40); },
         "ABC@10,10 | DEF@10,100"},
        {"bar beside both", [] { g::FillBar(100, 0, 200, 300); }, "ABC@10,10 | DEF@10,100"},
        {"the top rows cleared",
         [] {
             g::SetViewport(0, 0, 639, 13, true);
             g::ClearViewport();
         },
         "ABC@10,10 | DEF@10,100"},
        // Only the triangle's inside is filled: all of F, the upper right of D and E.
        {"polygon",
         [] {
             const int xy[] = {0, 95, 50, 95, 50, 120};
             g::FillPolygon(xy, 3);
         },
         "ABC@10,10 | DE@10,100"},
        {"viewport clear",
         [] {
             g::SetViewport(0, 90, 639, 479, true);
             g::ClearViewport();
         },
         "ABC@10,10"},
        {"clipped bar",
         [] {
             g::SetViewport(0, 90, 639, 479, true);
             g::FillBar(-100, -100, 200, 200);
         },
         "ABC@10,10"},
        {"device clear", [] { g::ClearDevice(); }, ""},
    };
    for (const Case& c : cases) {
        g::SetViewport(0, 0, 639, 479, true);
        platform::ClearTextItems(pc.Machine().display);
        g::DrawText(10, 10, "ABC");
        g::DrawText(10, 100, "DEF");
        c.action();
        EXPECT_EQ(Seen(), c.seen) << c.what;
    }
}

TEST_F(GraphTest, ClearViewportBlanksOnlyTheViewportAndDeviceClearResetsIt) {
    g::SetFill(FillPattern::Solid, 7);
    g::FillBar(0, 0, 639, 479);
    g::SetViewport(50, 60, 70, 80, false);
    g::ClearViewport();
    EXPECT_EQ(Count(0), 21 * 21);
    EXPECT_EQ(Count(0, 50, 60, 70, 80), 21 * 21);
    g::ClearDevice();
    EXPECT_EQ(Count(0), platform::GraphWidth * platform::GraphHeight);
    g::PutPixel(0, 0, 4);
    EXPECT_EQ(Pixel(0, 0), 4) << "the viewport is the whole screen again";
}

} // namespace
} // namespace graph_tests
