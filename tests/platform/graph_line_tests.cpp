// Lines, rectangles, pixels and circles: dash patterns, clipping, far-off coordinates and
// circle symmetry.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "graph_fixture.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;
using platform::LineStyle;

using PixelSet = std::set<std::pair<int, int>>;

// Gathers every non-zero pixel, whatever its colour, as (x, y) although the screen is indexed by
// row first. Callers clear the screen beforehand, so the set holds just what they drew and can be
// compared as a whole.
PixelSet Lit(const platform::Display& display) {
    PixelSet lit;
    for (int y = 0; y < platform::GraphHeight; ++y) {
        for (int x = 0; x < platform::GraphWidth; ++x) {
            if (display.pixels[y][x] != 0) {
                lit.insert({x, y});
            }
        }
    }
    return lit;
}

TEST_F(GraphTest, EachLineStyleRepeatsItsSixteenPixelDash) {
    struct Case {
        LineStyle style;
        const char* dash; // one period, X = drawn
    };
    const Case cases[] = {
        {LineStyle::Solid, "XXXXXXXXXXXXXXXX"},
        {LineStyle::Dotted, "X...X...X...X..."},
        {LineStyle::Centre, "XXXXXXXX...XX..."},
        {LineStyle::Dashed, "XXXXXXXXXX......"},
    };
    for (const Case& c : cases) {
        for (bool vertical : {false, true}) {
            ClearScreenMemory();
            g::SetLineStyle(c.style);
            if (vertical) {
                // Both ends are drawn, so a difference of 47 gives 48 pixels, three full periods.
                // The start at 20 is no multiple of 16, so a dash counted from the screen edge
                // instead of the line's start would fail.
                g::DrawLine(30, 20, 30, 20 + 47);
            } else {
                g::DrawLine(20, 30, 20 + 47, 30);
            }
            std::string drawn;
            for (int i = 0; i < 48; ++i) {
                drawn += (vertical ? Pixel(30, 20 + i) : Pixel(20 + i, 30)) == 15 ? 'X' : '.';
            }
            EXPECT_EQ(drawn, std::string(c.dash) + c.dash + c.dash)
                << "style " << static_cast<int>(c.style) << (vertical ? " vertical" : "");
        }
    }
}

TEST_F(GraphTest, DashContinuesAlongAClippedLineFromItsStart) {
    g::SetLineStyle(LineStyle::Dashed);
    g::SetViewport(100, 0, 639, 479, true);
    g::DrawLine(-37, 50, 300, 50); // starts 137 pixels left of the screen edge
    for (int x = 100; x <= 400; ++x) {
        // t is the distance from the line's start at viewport x -37. At x 100 it is 37, and 37 %
        // 16 = 5 falls in the drawn ten; at x 105 it is 42, and 42 % 16 = 10 begins the gap.
        const int t = x - 100 + 37;
        EXPECT_EQ(Pixel(x, 50) == 15, t % 16 < 10) << "x " << x;
    }
    EXPECT_EQ(Count(15, 0, 0, 99, 479), 0);
}

TEST_F(GraphTest, ThickLinesAreThreePixelsAcross) {
    g::SetLineStyle(LineStyle::Solid, 3);
    g::DrawLine(10, 10, 60, 10);
    g::DrawLine(100, 10, 100, 60);
    // Each line is 51 pixels long, counting both ends, and covers one pixel on either side of its
    // centre.
    EXPECT_EQ(Count(15, 10, 9, 60, 11), 51 * 3);
    EXPECT_EQ(Count(15, 99, 10, 101, 60), 51 * 3);
    // The total equals the two lines together, so nothing extends past their ends.
    EXPECT_EQ(Count(15), 51 * 3 * 2);

    // A thick line just outside a clipping viewport still shows its near side.
    ClearScreenMemory();
    g::SetViewport(200, 200, 300, 300, true);
    // Viewport row -1 is screen row 199. Three pixels across reach rows 198 to 200, and only row
    // 200 is inside. Rejecting the line by its centre alone would lose it.
    g::DrawLine(10, -1, 60, -1);
    g::DrawLine(-1, 10, -1, 60);
    EXPECT_EQ(Count(15, 210, 200, 260, 200), 51);
    EXPECT_EQ(Count(15, 200, 210, 200, 260), 51);
    EXPECT_EQ(CountOutside(200, 200, 300, 300), 0);
}

// The visible part of a clipped line is exactly the part of the whole line inside the
// viewport, in every direction.
TEST_F(GraphTest, ClippedLineIsTheWholeLineCutToTheViewport) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {10, 15, 600, 400}, {600, 400, 10, 15}, {13, 470, 620, 2},    {320, 0, 330, 479},
        {0, 240, 639, 233}, {630, 5, 3, 300},   {200, 100, 200, 400}, {5, 200, 635, 200},
    };
    const int left = 150, top = 120, right = 420, bottom = 330;
    for (const Case& c : cases) {
        ClearScreenMemory();
        g::SetViewport(0, 0, 639, 479, true);
        // The uncut line, drawn with the whole screen as viewport, supplies the reference pixels.
        g::DrawLine(c.x1, c.y1, c.x2, c.y2);
        PixelSet whole;
        for (const auto& p : Lit(pc.Machine().display)) {
            if (p.first >= left && p.first <= right && p.second >= top && p.second <= bottom) {
                whole.insert(p);
            }
        }
        ClearScreenMemory();
        g::SetViewport(left, top, right, bottom, true);
        // Coordinates count from the viewport's corner, so subtracting it puts the line back on
        // the same screen pixels: (10, 15) becomes (-140, -105). Clipping must keep the original
        // stepping, as a line restarted at the border could round differently.
        g::DrawLine(c.x1 - left, c.y1 - top, c.x2 - left, c.y2 - top);
        EXPECT_EQ(Lit(pc.Machine().display), whole)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        // Two empty sets would also match, so each case must really cross the viewport.
        EXPECT_FALSE(whole.empty()) << c.x1 << "," << c.y1;
    }
}

// Solid level and upright lines, drawn either way and cut by the viewport at either end or
// both: exactly the pixels between their ends inside it.
TEST_F(GraphTest, LevelAndUprightLinesCoverExactlyTheirRunInsideTheViewport) {
    struct Case {
        int x1, y1, x2, y2; // screen pixels
    };
    // Besides both directions and cut ends, this has single points: (300, 330) lies on the bottom
    // border and shows, while (99, 119) and (100, 100) lie outside and must leave the screen
    // empty.
    const Case cases[] = {
        {120, 200, 377, 200}, {377, 201, 120, 201}, {60, 150, 500, 150},  {500, 151, 60, 151},
        {130, 90, 130, 333},  {131, 333, 131, 90},  {250, 40, 250, 3000}, {251, 3000, 251, 40},
        {99, 119, 99, 119},   {300, 330, 300, 330}, {100, 100, 100, 100}, {-5, 260, 700, 260},
    };
    const int left = 100, top = 120, right = 420, bottom = 330;
    for (const Case& c : cases) {
        ClearScreenMemory();
        g::SetLineStyle(LineStyle::Solid);
        g::SetViewport(left, top, right, bottom, true);
        g::DrawLine(c.x1 - left, c.y1 - top, c.x2 - left, c.y2 - top);
        PixelSet expected;
        // The lines are level or upright, so one of these ranges has a single value and the box
        // between the ends is the line itself.
        for (int y = std::min(c.y1, c.y2); y <= std::max(c.y1, c.y2); ++y) {
            for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x) {
                if (x >= left && x <= right && y >= top && y <= bottom) {
                    expected.insert({x, y});
                }
            }
        }
        EXPECT_EQ(Lit(pc.Machine().display), expected)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    }
}

// Lines reaching near the ends of the int range: drawn at once, one pixel per step along the
// major axis, each within half a pixel of the ideal line.
TEST_F(GraphTest, FarReachingLinesDrawTheirVisiblePart) {
    struct Case {
        int x1, y1, x2, y2;
        int visible; // pixels expected on the screen
    };
    // The diagonals run along y = x and leave the screen after row 479, hence 480 pixels. The
    // sloped case from -2000000000 passes y 240 at x 0 and falls 0.075 per column to about 192 at
    // the right edge, so it shows in all 640 columns.
    const Case cases[] = {
        {INT_MIN, 240, INT_MAX, 240, 640},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 480},
        {INT_MAX, INT_MAX, INT_MIN, INT_MIN, 480},
        {320, INT_MIN, 321, INT_MAX, 480},
        {INT_MIN, 100, INT_MAX, 300, 640},
        {-2000000000, 150000240, 2000000000, -149999760, 640},
        {INT_MIN, INT_MIN, INT_MAX, INT_MIN, 0},
        {INT_MIN, 500, -1, 500, 0},
    };
    for (const Case& c : cases) {
        ClearScreenMemory();
        g::DrawLine(c.x1, c.y1, c.x2, c.y2);
        const PixelSet lit = Lit(pc.Machine().display);
        EXPECT_EQ(static_cast<int>(lit.size()), c.visible)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        // One operand is widened before subtracting, because INT_MAX - INT_MIN does not fit in an
        // int.
        const long double dx = static_cast<long double>(c.x2) - c.x1;
        const long double dy = static_cast<long double>(c.y2) - c.y1;
        const bool xMajor = std::fabs(dx) >= std::fabs(dy);
        std::set<int> majors;
        for (const auto& [x, y] : lit) {
            majors.insert(xMajor ? x : y);
            // Interpolates along the longer axis, so the divisor is the larger difference, which
            // is not zero in any of the cases.
            const long double ideal = xMajor
                                          ? c.y1 + (x - static_cast<long double>(c.x1)) * dy / dx
                                          : c.x1 + (y - static_cast<long double>(c.y1)) * dx / dy;
            // Rounding to the nearest pixel is off by half at most; the small extra absorbs
            // floating-point error.
            EXPECT_LE(std::fabs((xMajor ? y : x) - ideal), 0.5 + 1e-6)
                << x << "," << y << " off the line " << c.x1 << "," << c.y1;
        }
        // Two pixels sharing a step would collapse into one entry here and make the sizes differ.
        EXPECT_EQ(majors.size(), lit.size()) << "one pixel per step";
    }
}

TEST_F(GraphTest, UnclippedViewportStillKeepsDrawingOnTheScreen) {
    g::SetViewport(600, 440, 639, 479, false);
    // Adding the viewport's origin to INT_MAX goes beyond the int range, so this also tests how
    // far-off ends are translated.
    g::DrawLine(0, 0, INT_MAX, INT_MAX);
    g::DrawCircle(0, 0, 100);
    g::DrawRect(-700, -500, 1000, 1000);
    g::PutPixel(INT_MAX, INT_MAX, 4);
    EXPECT_EQ(Pixel(639, 479), 15);
    EXPECT_EQ(Pixel(600, 440), 15);
    // This ink can come only from the circle, which reaches left to x 500. The line starts at x
    // 600 and the rectangle's sides all lie off the screen.
    EXPECT_GT(Count(15, 0, 0, 599, 479), 0) << "drawing outside the viewport shows";
}

TEST_F(GraphTest, RectangleAndPixelsAreRelativeToTheViewport) {
    g::SetViewport(100, 50, 200, 150, true);
    g::SetColour(6);
    g::DrawRect(10, 20, 30, 25);
    g::PutPixel(-1, 0, 9);
    g::PutPixel(0, 0, 9);
    // The rectangle is 21 pixels wide and 6 high. The upright sides add only 4 each because the
    // corners belong to the level ones, which makes 50.
    EXPECT_EQ(Count(6), 2 * 21 + 2 * 4);
    EXPECT_EQ(Count(6, 110, 70, 130, 75), 2 * 21 + 2 * 4);
    EXPECT_EQ(Count(6, 111, 71, 129, 74), 0);
    EXPECT_EQ(Pixel(100, 50), 9);
    EXPECT_EQ(Pixel(99, 50), 0) << "clipped";
    EXPECT_EQ(g::GetPixel(0, 0), 9);
    EXPECT_EQ(g::GetPixel(10, 20), 6);
    // A position off the screen reads as 0.
    EXPECT_EQ(g::GetPixel(INT_MAX, 0), 0);
}

TEST_F(GraphTest, CirclesAreSymmetricAndOnTheirRadius) {
    // From centre row 240, radius 239 reaches rows 1 to 479, so every ring fits on the screen
    // whole.
    for (int radius : {0, 1, 2, 3, 4, 7, 10, 33, 100, 239}) {
        ClearScreenMemory();
        g::DrawCircle(320, 240, radius);
        PixelSet offsets;
        for (const auto& [x, y] : Lit(pc.Machine().display)) {
            offsets.insert({x - 320, y - 240});
        }
        ASSERT_FALSE(offsets.empty()) << radius;
        for (const auto& [dx, dy] : offsets) {
            // Every pixel is tested against both mirrors and the swap of its axes, which together
            // tie all eight octants to one another.
            EXPECT_TRUE(offsets.count({-dx, dy}) && offsets.count({dx, -dy}) &&
                        offsets.count({dy, dx}))
                << "radius " << radius << " at " << dx << "," << dy;
            // For radius 10, an offset of (7, 7) is 9.90 from the centre and passes.
            EXPECT_LT(std::fabs(std::hypot(dx, dy) - radius), 1.0) << radius;
        }
        // A closed ring: every pixel touches another one (a radius-0 circle is one pixel).
        for (const auto& [dx, dy] : offsets) {
            int neighbours = 0;
            for (int ny = -1; ny <= 1; ++ny) {
                for (int nx = -1; nx <= 1; ++nx) {
                    neighbours += (nx || ny) && offsets.count({dx + nx, dy + ny}) ? 1 : 0;
                }
            }
            // A loose end would have just one neighbour, so two are required.
            EXPECT_GE(neighbours, radius == 0 ? 0 : 2) << radius << " at " << dx << "," << dy;
        }
        if (radius == 0) {
            EXPECT_EQ(offsets, PixelSet({{0, 0}}));
        }
    }
}

TEST_F(GraphTest, ClippedAndHugeCirclesDrawOnlyTheirVisibleArc) {
    g::SetViewport(300, 200, 340, 240, true);
    g::DrawCircle(20, 20, 30); // centre in the viewport, ring mostly outside it
    EXPECT_EQ(CountOutside(300, 200, 340, 240), 0);
    // The viewport's corners are its farthest points from the centre, at about 28.3 pixels, so a
    // ring of radius 30 misses even them.
    EXPECT_EQ(Count(15), 0) << "radius 30 lies outside the 41-pixel viewport around its centre";
    g::DrawCircle(20, 20, 15);
    EXPECT_GT(Count(15), 0);

    ClearScreenMemory();
    g::SetViewport(0, 0, 639, 479, true);
    // At 320 pixels from its centre column this circle has dropped by only about 0.00005 of a
    // pixel, so the visible arc is a full level row.
    g::DrawCircle(320, 240 + 1000000000, 1000000000); // its top runs along row 240
    EXPECT_EQ(Count(15, 0, 240, 639, 240), 640);
    EXPECT_EQ(Count(15), 640);
    g::DrawCircle(INT_MAX, INT_MAX, INT_MAX); // far away, nothing on screen
    // The screen is not cleared before the last circle, so an unchanged count means it added
    // nothing.
    EXPECT_EQ(Count(15), 640);
}

} // namespace
} // namespace graph_tests
