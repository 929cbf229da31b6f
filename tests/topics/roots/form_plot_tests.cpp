// Alt-P's plot samples F only while Plotted is false, and keeps Plotted false on a failure.
#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "plot/plot.h"
#include "support/graphics_fixture.h"
#include "toolkit/metrics.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace {
using testing_support::CompileFormula;
namespace roots = topics::roots;

class RootPlotSampling : public testing_support::GraphicsFixture {
protected:
    // The state Alt-P meets: back on the text screen with the graphics layer initialised, the
    // samples as the topic's entry sets them, formula compiled and nothing plotted yet.
    void StartPlot(const std::string& script, const std::string& formula) {
        Start(script, formula);
        platform::graph::RestoreTextMode();
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        roots::Plotted = false;
    }
};

TEST_F(RootPlotSampling, SamplesOnlyUntilSomethingIsPlotted) {
    StartPlot("<Enter> <Enter> <Enter>", "X^2-4");
    roots::PlotRootFunction(0, 5);
    EXPECT_TRUE(roots::Plotted);
    EXPECT_EQ(plot::Samples[1].X, 0.0f);
    EXPECT_EQ(plot::Samples[1].Y, -4.0f);
    EXPECT_EQ(plot::YMin, -4.0f);
    EXPECT_EQ(pc_->Display().mode, platform::Mode::Text);

    // A second plot draws from the samples as they are: another formula does not reach them.
    plot::Samples[2].Y = 1000;
    ASSERT_EQ(CompileFormula("X"), 0);
    roots::PlotRootFunction(0, 5);
    EXPECT_EQ(plot::Samples[2].Y, 1000.0f);

    // Once Plotted is cleared (as a passing check does), F is sampled again.
    roots::Plotted = false;
    roots::PlotRootFunction(0, 5);
    EXPECT_TRUE(roots::Plotted);
    EXPECT_EQ(plot::Samples[2].Y, plot::Samples[2].X);
}

TEST_F(RootPlotSampling, AFailedSamplingLeavesNothingPlotted) {
    // The sampling's own message takes a key, then the return prompt another.
    StartPlot("<Enter> <Enter>", "1/TRUNC(X-1)");
    roots::PlotRootFunction(0, 3);
    EXPECT_FALSE(roots::Plotted);
    EXPECT_EQ(pc_->Display().mode, platform::Mode::Text);
}

} // namespace
