// The bars of the sort screen in pixels: slot geometry by graphics mode, the length of a 40 in
// the quicksort and in the other methods, the two fill styles, and erasing.
#include <gtest/gtest.h>

#include "sort_support.h"
#include "topics/sorting/sort_screen.h"

namespace {
using namespace sorting_tests;
namespace sorting = topics::sorting;

constexpr Values Bars = {40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(SortBars, GeometryByGraphicsMode) {
    struct Case {
        int mode;
        int spacing;
        int height; // with CharHeight 19
    };
    const Case cases[] = {{0, 4, 20}, {1, 4, 19}, {2, 5, 22}, {5, 5, 22}, {4, 2, 19}, {3, 5, 22}};
    for (const Case& c : cases) {
        sorting::SortSession session;
        sorting::SetBarGeometry(session, c.mode);
        EXPECT_EQ(session.barSpacing, c.spacing) << c.mode;
        EXPECT_EQ(session.barHeight, c.height) << c.mode;
    }
    // VGA: slots 24 pixels apart from y = 20, bars 22 high.
    SortScreen screen(sorting::BubbleSort, Bars);
    EXPECT_EQ(sorting::SlotTop(screen.session, 1), 20);
    EXPECT_EQ(sorting::SlotTop(screen.session, 16), 380);
    EXPECT_EQ(screen.pc.Pixel(5, 20), 5) << "top edge of slot 1";
    EXPECT_EQ(screen.pc.Pixel(5, 42), 5) << "bottom edge of slot 1";
    EXPECT_EQ(screen.pc.Pixel(5, 43), 0) << "the gap between slots";
    EXPECT_EQ(screen.pc.Pixel(5, 44), 5) << "top edge of slot 2";
}

TEST(SortBars, AFortyIs520PixelsLongAnd480InTheQuicksort) {
    struct Case {
        int method;
        int right;
    };
    for (const Case& c : {Case{sorting::SelectionSort, 520}, Case{sorting::QuickSort, 480}}) {
        SortScreen screen(c.method, Bars);
        EXPECT_EQ(screen.pc.Pixel(c.right, 30), 5) << c.method;
        EXPECT_EQ(screen.pc.Pixel(c.right + 1, 30), 0) << c.method;
        // The outline alone; the counter label further right shares the slot's rows.
        EXPECT_EQ(screen.pc.CountPixels(5, 0, 20, 530, 42), 2 * (c.right + 1) + 2 * 21) << c.method;
    }
}

TEST(SortBars, HighlightedInBlueBackSlashesNormalInGreenSlashesErasedToBlack) {
    SortScreen screen(sorting::BubbleSort, Bars);
    sorting::SortSession& session = screen.session;
    const auto inside = [&](int colour) { return screen.pc.CountPixels(colour, 1, 21, 519, 41); };
    EXPECT_GT(inside(2), 1000);
    EXPECT_EQ(inside(1), 0);
    // Light slashes run up to the right, back-slashes down to the right.
    EXPECT_EQ(screen.pc.Pixel(7, 24), 2);
    EXPECT_EQ(screen.pc.Pixel(8, 23), 2);
    sorting::DrawBar(session, 1, true);
    EXPECT_GT(inside(1), 1000);
    EXPECT_EQ(inside(2), 0);
    EXPECT_EQ(screen.pc.Pixel(8, 24), 1);
    EXPECT_EQ(screen.pc.Pixel(9, 25), 1);
    sorting::EraseBar(session, 1);
    EXPECT_EQ(screen.pc.CountPixels(0, 0, 20, 530, 42), 531 * 23) << "the whole bar is black";
    EXPECT_GT(screen.pc.CountPixels(5, 0, 44, 530, 66), 0) << "the next bar stays";
}

} // namespace
