// Alt-P's plot samples F only while Plotted is false, and keeps Plotted false on a failure.
#include <gtest/gtest.h>

#include <string>

#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "support/virtual_pc.h"
#include "toolkit/metrics.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace {
using testing_support::VirtualPc;
namespace graph = platform::graph;
namespace roots = topics::roots;

void Compile(const std::string& formula) {
    expr::FormulaText = formula;
    int err = -1;
    expr::CompileExpression(err);
    ASSERT_EQ(err, 0) << formula;
}

void StartGraphics() {
    int driver = graph::Detect;
    int mode = 0;
    graph::Initialise(driver, mode, "");
    graph::RestoreTextMode();
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
}

TEST(RootPlotSampling, SamplesOnlyUntilSomethingIsPlotted) {
    VirtualPc pc("<Enter> <Enter> <Enter>");
    StartGraphics();
    Compile("X^2-4");
    roots::Plotted = false;
    roots::PlotRootFunction(0, 5);
    EXPECT_TRUE(roots::Plotted);
    EXPECT_EQ(plot::Samples[1].X, 0.0f);
    EXPECT_EQ(plot::Samples[1].Y, -4.0f);
    EXPECT_EQ(plot::YMin, -4.0f);
    EXPECT_EQ(pc.Display().mode, platform::Mode::Text);

    // A second plot draws from the samples as they are: another formula does not reach them.
    plot::Samples[2].Y = 1000;
    Compile("X");
    roots::PlotRootFunction(0, 5);
    EXPECT_EQ(plot::Samples[2].Y, 1000.0f);

    // Once Plotted is cleared (as a passing check does), F is sampled again.
    roots::Plotted = false;
    roots::PlotRootFunction(0, 5);
    EXPECT_TRUE(roots::Plotted);
    EXPECT_EQ(plot::Samples[2].Y, plot::Samples[2].X);
}

TEST(RootPlotSampling, AFailedSamplingLeavesNothingPlotted) {
    // The sampling's own message takes a key, then the return prompt another.
    VirtualPc pc("<Enter> <Enter>");
    StartGraphics();
    Compile("1/TRUNC(X-1)");
    roots::Plotted = false;
    roots::PlotRootFunction(0, 3);
    EXPECT_FALSE(roots::Plotted);
    EXPECT_EQ(pc.Display().mode, platform::Mode::Text);
}

} // namespace
