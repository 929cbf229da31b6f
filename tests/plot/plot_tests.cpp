// Sampling, the range, the mapping to pixels and the drawings over the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/formula_plot.h"
#include "plot/plot.h"
#include "support/dump_reader.h"
#include "support/graphics_fixture.h"
#include "toolkit/cell_text.h"
#include "toolkit/metrics.h"

namespace {
using testing_support::CompileFormula;
using testing_support::GraphicsItem;
using testing_support::ItemAt;
using testing_support::TextOf;
namespace graph = platform::graph;

class PlotTest : public testing_support::GraphicsFixture {
protected:
    void SetUp() override { Start(); }

    // Leaves the plot module's shared state as the drawing tests need it: the sample count, the
    // samples and then the y range, which has to come after the sampling. A failed ASSERT in here
    // returns from this helper, not from the test that called it.
    void Sample(const std::string& formula, float a, float b) {
        ASSERT_EQ(CompileFormula(formula), 0) << formula;
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        // Starts at a value that is not success, so the check below passes only if SampleFunction
        // really sets it to 0.
        int err = -1;
        plot::SampleFunction(a, b, toolkit::PlotWidth, plot::Samples, err);
        ASSERT_EQ(err, 0);
        plot::ComputeYRange();
    }

    // The text of the graphics text item at pixel (x, y) now.
    std::string TextAt(int x, int y) { return TextOf(ItemAt(pc_->Dump(), x, y)); }
};

TEST_F(PlotTest, SineOverOneTurn) {
    Sample("SIN(X)", 0, 6.28f);
    EXPECT_EQ(plot::Samples[1].X, 0.0f);
    // The abscissa is accumulated by repeated single-precision additions.
    const float h = 6.28f / 338;
    float x = 0;
    for (int i = 1; i < 339; ++i) {
        x += h;
    }
    EXPECT_EQ(plot::Samples[339].X, x);
    EXPECT_NE(plot::Samples[339].X, 6.28f);
    EXPECT_NEAR(plot::YMin, -1.0f, 1e-3);
    EXPECT_NEAR(plot::YMax, 1.0f, 1e-3);

    graph::ClearDevice();
    plot::DrawCurve(339, true);
    // The row where y is 0: with a range of about -1 to 1 this is 1 / 2 * 384, near 192. The line
    // must fill columns 0 to 339, hence 340 pixels.
    const int axis = static_cast<int>(plot::YMax / (plot::YMax - plot::YMin) * 384.0L);
    EXPECT_NEAR(axis, 192, 2);
    EXPECT_EQ(Count(10, 0, axis, 339, axis), 340);
    // Labels 6 pixels under the first text row below the area, and right of it.
    const int labelRow = (384 / 19 + 1) * 19 + 6;
    // The tick labels step by 67 columns and 76 rows, so the sixth ones start at 5 * 67 + 1 = 336
    // and 5 * 76 + 3 = 383. The label row is (20 + 1) * 19 + 6 = 405, since 384 / 19 is cut to 20.
    EXPECT_EQ(TextAt(1, labelRow), "0.00");
    EXPECT_EQ(TextAt(5 * 67 + 1, labelRow), "6.28");
    EXPECT_EQ(TextAt(346, 3), "1.00");
    EXPECT_EQ(TextAt(346, 5 * 76 + 3), "-1.00");
    // The frame.
    EXPECT_EQ(pc_->Pixel(0, 0), 10);
    EXPECT_EQ(pc_->Pixel(339, 384), 10);
}

TEST_F(PlotTest, TickLabelsTooLongForTheScreenTakeTheScientificForm) {
    // The fixed forms of these labels, 39 characters long, would run past the right edge.
    Sample("X", 0, 3E35f);
    graph::ClearDevice();
    plot::DrawCurve(339, true);
    const int labelRow = (384 / 19 + 1) * 19 + 6;
    EXPECT_EQ(TextAt(346, 3), " 3.000E+0035");
    EXPECT_EQ(TextAt(5 * 67 + 1, labelRow), " 3.000E+0035");
    // One tick is 6E34, which takes 35 digits and ".00", 38 characters in all. Starting at pixel
    // 68 it has room, so the form is chosen for each label and not for the whole axis.
    EXPECT_EQ(TextAt(67 + 1, labelRow).size(), 38u) << "the fixed form fits";
    EXPECT_EQ(platform::Pc().overruns.offScreen, 0u);
}

TEST_F(PlotTest, PositiveFunctionHasNoAxisLineAndMirroredRangeReadsBackwards) {
    // The interval runs from 3 down to 1, so the step is negative and the first sample, at the
    // left edge, belongs to X = 3.
    Sample("X*X+1", 3, 1);
    EXPECT_GT(plot::YMin, 0.0f);
    graph::ClearDevice();
    plot::DrawCurve(339, false);
    // The frame's own rows and columns are left out of the count. The curve may colour part of a
    // row, so the limit is 300 and not 0; an axis line would colour all 338 pixels.
    for (int y = 1; y < 384; ++y) {
        EXPECT_LT(Count(10, 1, y, 338, y), 300) << "axis line at row " << y;
    }
    const int labelRow = (384 / 19 + 1) * 19 + 6;
    EXPECT_EQ(TextAt(1, labelRow), "3.00");
    EXPECT_EQ(TextAt(5 * 67 + 1, labelRow), "1.00");
}

TEST_F(PlotTest, WorldToScreenTruncatesEachProductTowardsZero) {
    // The mapping takes its x range from the first and the last sample, so these two are enough
    // and no formula has to be sampled.
    plot::SampleCount = 339;
    plot::Samples[1].X = -1;
    plot::Samples[339].X = 2;
    plot::YMin = -1;
    plot::YMax = 3;
    struct Case {
        float x, y;
        int px, py;
    };
    // sx = 113, sy = 96: trunc(-0.5 * 113) = -56 (a floor would give -57).
    const Case cases[] = {
        {-1, -1, 1, 384},    {2, 3, 340, 0},         {-0.5f, 0, 58, 288},
        {0, 0.5f, 114, 240}, {1, -0.999f, 227, 383},
    };
    for (const Case& c : cases) {
        std::int16_t px = 0;
        std::int16_t py = 0;
        plot::WorldToScreen(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << c.x << "," << c.y;
    }
}

TEST_F(PlotTest, FarAwayAndUndefinedPointsStayJustOutsideTheArea) {
    plot::SampleCount = 339;
    plot::Samples[1].X = 0;
    plot::Samples[339].X = 1;
    plot::YMin = 0;
    plot::YMax = 1;
    struct Case {
        float x, y;
        int px, py;
    };
    const float inf = INFINITY;
    // Values like 1E30 do not fit the 16-bit results, and converting them unchecked would be
    // undefined. They are held at -1 on the left and top, and at 340 and 385 on the right and
    // bottom. NaN has no side of its own and must come out at the right and bottom limits.
    const Case cases[] = {
        {1e30f, -1e30f, 340, 385},
        {-1e30f, 1e30f, -1, -1},
        {inf, -inf, 340, 385},
        {NAN, NAN, 340, 385},
    };
    for (const Case& c : cases) {
        std::int16_t px = 0;
        std::int16_t py = 0;
        plot::WorldToScreen(c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x;
        EXPECT_EQ(py, c.py) << c.y;
    }
}

TEST_F(PlotTest, ConstantFunctionIsDrawnAcrossTheMiddle) {
    // A constant has no height of its own, and scaling by a zero range would divide by zero. The
    // range is therefore opened evenly around the value: the top label 4.50 puts YMax at 4.5 and,
    // by the symmetry checked here, YMin at 1.5. The value then falls on the middle row, 384 / 2 =
    // 192.
    Sample("0*X+3", 0, 1);
    EXPECT_LT(plot::YMin, 3.0f);
    EXPECT_GT(plot::YMax, 3.0f);
    EXPECT_EQ(plot::YMax - 3.0f, 3.0f - plot::YMin);
    graph::ClearDevice();
    plot::DrawCurve(339, true);
    EXPECT_GE(Count(10, 1, 192, 339, 192), 338);
    EXPECT_EQ(TextAt(346, 3), "4.50");
}

TEST_F(PlotTest, FlatRangeNearTheLargestSingleStaysFinite) {
    // Widening 3E38 by half, as happens to the constant 3, would give 4.5E38, beyond the largest
    // single. YMax must stop at that limit, because an infinite range could no longer be scaled to
    // rows.
    Sample("0*X+3E38", 0, 1);
    EXPECT_LT(plot::YMin, 3e38f);
    EXPECT_EQ(plot::YMax, std::numeric_limits<float>::max());
    std::array<std::int16_t, plot::MaxSamples + 1> rows{};
    plot::ScaleSamples(rows, 339);
    EXPECT_GT(rows[1], 0);
    EXPECT_LT(rows[1], 384);
}

TEST_F(PlotTest, HugeValuesPlotAndUndefinedSamplesLeaveAGap) {
    // EXP(88) is about 1.7E38, just within a single.
    Sample("EXP(X)", 0, 88);
    graph::ClearDevice();
    plot::DrawCurve(339, true);
    EXPECT_EQ(pc_->Pixel(339, 0), 10);
    plot::Samples[100].Y = NAN;
    plot::Samples[200].Y = INFINITY;
    graph::ClearDevice();
    plot::DrawCurve(339, true); // no crash; the NaN sample is skipped
    // One element more than MaxSamples, because the samples and their rows are counted from 1.
    std::array<std::int16_t, plot::MaxSamples + 1> rows{};
    plot::ScaleSamples(rows, 339);
    // The two are treated differently: NaN gets the marker for no row at all, while infinity is a
    // direction and goes to -1, just above the area.
    EXPECT_EQ(rows[100], plot::NoRow);
    EXPECT_EQ(rows[200], -1);
}

TEST_F(PlotTest, LabelsSitBelowOrAboveThePoint) {
    // These ranges make one unit equal one pixel, so y = 100 lies on row 384 - 100 = 284. The sign
    // of the third argument picks the side: positive puts the letter 7 rows below the point, zero
    // or negative 11 rows above it.
    plot::SampleCount = 339;
    plot::Samples[1].X = 0;
    plot::Samples[339].X = 339;
    plot::YMin = 0;
    plot::YMax = 384;
    graph::SetColour(10);
    plot::LabelPoint(100, 100, 1, 'L');
    plot::LabelPoint(200, 100, 0, 'H');
    plot::LabelPoint(300, 100, -2, 'M');
    EXPECT_EQ(TextAt(97, 284 + 7), "L");
    EXPECT_EQ(TextAt(197, 284 - 11), "H");
    EXPECT_EQ(TextAt(297, 284 - 11), "M");
    // On the left and the top edge the letter moves just inside the screen, whole.
    plot::LabelPoint(0, 0, 1, 'E');
    plot::LabelPoint(200, 384, -1, 'T');
    EXPECT_EQ(TextAt(0, 384 + 7), "E");
    EXPECT_EQ(TextAt(197, 0), "T");
    EXPECT_EQ(platform::Pc().overruns.offScreen, 0u);
}

TEST_F(PlotTest, ShadedStripStaysInsideTheFrameAndFreesTheViewport) {
    plot::SampleCount = 339;
    plot::Samples[1].X = 0;
    plot::Samples[339].X = 10;
    plot::YMin = -1;
    plot::YMax = 1;
    graph::ClearDevice();
    plot::ShadeStrip(2, 5, 4, 5); // far above the area: clipped by the frame's inside
    EXPECT_EQ(pc_->CountOutside(0, 0, 338, 383), 0);
    EXPECT_GT(Count(12), 100);
    // Clipping is needed while the strip is drawn, but must be undone afterwards, or later text
    // outside the plot area would be cut off.
    EXPECT_EQ(platform::Pc().graph.vpRight, 639);
    EXPECT_FALSE(platform::Pc().graph.clip);
}

TEST(PlotSameSign, StrictSigns) {
    struct Case {
        float a, b;
        bool same;
    };
    // Zero has no sign, not even the same one as another zero. -0.0f with -1 rules out a
    // comparison of sign bits, which would call them equal.
    const Case cases[] = {{0, 5, false}, {-2, 3, false}, {-2, -3, true},
                          {2, 3, true},  {0, 0, false},  {-0.0f, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(plot::SameSign(c.a, c.b), c.same) << c.a << "," << c.b;
    }
}

TEST_F(PlotTest, PlotFormulaSamplesOnlyWhenNotPlottedAndDrawsOnlyAfterASuccess) {
    struct Case {
        const char* formula;
        bool plottedBefore;
        bool drawn;
    };
    const Case cases[] = {
        {"X*X-2", false, true},
        {"1/TRUNC(X-1)", false, false}, // fails at X = 1; its message takes the key
        {"1/TRUNC(X-1)", true, true},   // not sampled: the samples already there are drawn
    };
    for (const Case& c : cases) {
        Start("<Enter>", c.formula);
        plot::SampleCount = 339;
        // Recognisable samples that real sampling overwrites: over 0 to 3 the second abscissa
        // becomes 3 / 338, about 0.009, so a value of 2 left in Samples[2].X proves that nothing
        // was sampled.
        for (int i = 1; i <= 339; ++i) {
            plot::Samples[i] = {static_cast<float>(i), static_cast<float>(i % 7)};
        }
        // Passed in and out: PlotFormula reads it to decide whether to sample, and it must be true
        // afterwards only if there is a plot to show.
        bool plotted = c.plottedBefore;
        int panels = 0;
        const plot::SamplingCaption caption = {"TITLE", 11, {32, 8}, {32, 11}};
        // The callback counts its own calls, so the test sees that the panel is written once for a
        // drawn plot and not at all after a failure.
        const bool drawn = plot::PlotFormula(plotted, 0, 3, caption, [&] {
            ++panels;
            toolkit::CellText({60, 3}, 14, "PANEL");
        });
        const std::string dump = pc_->Dump();
        EXPECT_EQ(drawn, c.drawn) << c.formula;
        EXPECT_EQ(plotted, c.drawn) << c.formula;
        EXPECT_EQ(plot::Samples[2].X == 2.0f, c.plottedBefore) << c.formula;
        EXPECT_EQ(panels, c.drawn ? 1 : 0) << c.formula;
        // The caption stands while F is sampled and the plot clears it away.
        EXPECT_EQ(testing_support::TextAtCell(dump, 32, 8), c.drawn ? "" : "TITLE") << c.formula;
        // The panel is written before the curve's clipping viewport hides that part.
        EXPECT_EQ(testing_support::TextAtCell(dump, 60, 3), c.drawn ? "PANEL" : "") << c.formula;
        EXPECT_EQ(pc_->Pixel(0, 0), c.drawn ? 10 : 0) << "the frame, " << c.formula;
    }
}

class PlotFailureTest : public PlotTest {
protected:
    // The keys are queued before the test body runs, because the failure message waits for one:
    // the screen is captured first while the message stands, then Enter dismisses it.
    void SetUp() override { Start("screen failed <Enter>"); }
};

TEST_F(PlotFailureTest, FailureAtTheHundredthSampleStopsThere) {
    // Samples at 0, 1, 2, ...: LN(98.5 - X) fails first at X = 99, the 100th sample.
    ASSERT_EQ(CompileFormula("LN(98.5-X)"), 0);
    // A marker behind the failing sample; it survives only if the sampling stops there.
    plot::Samples[101].X = -7;
    int err = 0;
    // 339 samples over 0 to 338 make the step exactly 1, so sample i lies at X = i - 1. Sample 99
    // still gives LN(0.5); sample 100 needs LN(-0.5) and fails, with its abscissa already stored.
    plot::SampleFunction(0, 338, 339, plot::Samples, err);
    EXPECT_EQ(err, expr::LogArgument);
    EXPECT_EQ(plot::Samples[99].X, 98.0f);
    EXPECT_FLOAT_EQ(plot::Samples[99].Y, std::log(0.5f));
    EXPECT_EQ(plot::Samples[100].X, 99.0f);
    EXPECT_EQ(plot::Samples[101].X, -7.0f);
    const std::string dump = Screen("failed");
    const std::string message =
        std::string(expr::ExprErrorText(expr::LogArgument)) + " at X = 9.900E+0001";
    EXPECT_EQ(ItemAt(dump, 0, 288), (GraphicsItem{0, 288, 7, "bios", 1, message})) << dump;
    const auto count = testing_support::FindItem(dump, " 100");
    ASSERT_TRUE(count) << dump;
    EXPECT_EQ(count->text, " 100");
}

} // namespace
