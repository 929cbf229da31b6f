// The replay on the graphics screen, called directly on a virtual PC: where the points and
// segments land, what is clipped at the plotting area, and the cases with a degenerate window.
#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "plot/plot.h"
#include "support/dump_reader.h"
#include "support/graphics_fixture.h"
#include "toolkit/metrics.h"
#include "topics/ode/ode.h"

namespace {
using testing_support::GraphicsItem;
using testing_support::ItemAt;
using testing_support::TextAtCell;
using toolkit::PlotHeight;
using toolkit::PlotWidth;

constexpr int Green = 10;

// Runs a method on a fresh virtual PC up to its closing key; the screen "end" is the picture
// with the closing prompt.
class Replay : public testing_support::GraphicsFixture {
protected:
    void Run(const char* formula, bool euler, float xLow, float xHigh, float y0, int n) {
        // The topic is entered from the text screen, with the graphics layer initialised.
        Start("wait 60000 screen end <Space>", formula);
        platform::graph::RestoreTextMode();
        if (euler) {
            topics::ode::EulerMethod(xLow, xHigh, y0, n);
        } else {
            topics::ode::RungeKuttaMethod(xLow, xHigh, y0, n);
        }
        ASSERT_EQ(pc_->Display().mode, platform::Mode::Text); // back in text mode
        end_ = Screen("end");
    }

    struct Pixel {
        std::int16_t x = 0;
        std::int16_t y = 0;
    };
    Pixel PixelOf(int i) {
        Pixel p;
        plot::WorldToScreen(plot::Samples[i].X, plot::Samples[i].Y, p.x, p.y);
        return p;
    }

    std::string end_;
};

TEST_F(Replay, DecreasingSolutionRisesFromTheBottomToTheTop) {
    Run("-Y", true, 0, 1, 1, 4);
    EXPECT_EQ(PixelOf(1).y, PlotHeight); // y0 on the bottom edge
    EXPECT_LE(PixelOf(5).y, 1);          // the final value on the top edge
    for (int i = 1; i <= 4; ++i) {
        const Pixel a = PixelOf(i);
        const Pixel b = PixelOf(i + 1);
        EXPECT_LT(b.y, a.y) << "segment " << i;
        EXPECT_GT(b.x, a.x) << "segment " << i;
        // The segment passes through its middle (within a pixel of the line).
        const int midX = (a.x + b.x) / 2;
        const int midY = (a.y + b.y) / 2;
        EXPECT_GT(Count(Green, midX, midY - 1, midX, midY + 1), 0) << "segment " << i;
    }
    for (int i = 2; i <= 4; ++i) {
        const Pixel p = PixelOf(i);
        EXPECT_EQ(pc_->Pixel(p.x, p.y - 4), Green) << "circle of point " << i;
        EXPECT_EQ(pc_->Pixel(p.x, p.y + 4), Green) << "circle of point " << i;
    }
    // The y labels run from the final value at the top to y0 at the bottom.
    EXPECT_EQ(ItemAt(end_, 346, 3), (GraphicsItem{346, 3, 10, "default", 1, "0.32"})) << end_;
    EXPECT_EQ(ItemAt(end_, 346, 383), (GraphicsItem{346, 383, 10, "default", 1, "1.00"}));
}

TEST_F(Replay, CirclesAtTheCornersAreCutAtThePlottingArea) {
    Run("Y", true, 0, 1, 1, 4);
    const Pixel first = PixelOf(1);
    const Pixel last = PixelOf(5);
    EXPECT_EQ(first.y, PlotHeight);
    EXPECT_EQ(last.x, PlotWidth + 1);
    // Only the frame's tick marks lie outside the area near the two corner points.
    EXPECT_EQ(Count(Green, 1, PlotHeight + 1, 6, PlotHeight + 5), 0);
    EXPECT_EQ(Count(Green, PlotWidth + 1, 1, PlotWidth + 6, 6), 0);
    EXPECT_GT(Count(Green, PlotWidth - 5, 1, PlotWidth - 1, 6), 0); // the circle's inner half
}

TEST_F(Replay, PointsOutsideTheWindowAreClippedAtThePlottingArea) {
    // Heun on X-1 from 0 to 4: 0, -0.5, 0, 1.5, 4; the window runs from 0 up to 4, so the point
    // at -0.5 lies below the bottom edge, where the x labels are.
    Run("X-1", false, 0, 4, 0, 4);
    EXPECT_EQ(plot::Samples[2].Y, -0.5f);
    EXPECT_GT(PixelOf(2).y, PlotHeight + 40);
    EXPECT_EQ(Count(Green, 0, PlotHeight + 6, PlotWidth, PlotHeight + 20), 0);
    EXPECT_EQ(Count(Green, 0, PlotHeight + 30, PlotWidth, PlotHeight + 66), 0);
    // The point at 0 sits on the bottom edge: the upper half of its circle shows.
    const Pixel p3 = PixelOf(3);
    EXPECT_EQ(p3.y, PlotHeight);
    EXPECT_EQ(pc_->Pixel(p3.x, p3.y - 4), Green);
}

TEST_F(Replay, SolutionEndingWhereItStartedIsDrawnAcrossTheMiddle) {
    Run("0", true, 0, 1, 1, 2);
    EXPECT_LT(plot::YMin, plot::YMax); // widened by the plotting module
    const int row = PixelOf(1).y;
    EXPECT_GT(row, PlotHeight / 4);
    EXPECT_LT(row, PlotHeight * 3 / 4);
    EXPECT_EQ(Count(Green, 20, row, PlotWidth - 20, row), PlotWidth - 39);
    EXPECT_EQ(TextAtCell(end_, 61, 10), " 1.00000E+0000"); // Yn of the final point
    EXPECT_EQ(TextAtCell(end_, 60, 13), " 0.00000E+0000"); // F' there
}

TEST_F(Replay, SolutionThatOverflowsReplaysWithInfinities) {
    Run("3E38", true, 0, 2, 0, 2);
    EXPECT_EQ(TextAtCell(end_, 61, 10), "           INF") << end_;
    EXPECT_EQ(TextAtCell(end_, 69, 7), "  3");
}

} // namespace
