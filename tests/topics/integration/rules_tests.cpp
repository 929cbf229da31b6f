// The three rules and the plot of F called directly on a virtual PC: the totals the rules hand
// back, the partial sums after an abort or an error, the marks and strips they leave on the
// picture, and the reuse of samples that are already there.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "plot/plot.h"
#include "support/dump_reader.h"
#include "support/graphics_fixture.h"
#include "toolkit/metrics.h"
#include "topics/integration/actions.h"
#include "topics/integration/integration.h"

namespace {
namespace integration = topics::integration;

enum class Rule { Midpoint, Trapezoidal, Simpson };

const char* Name(Rule rule) {
    return rule == Rule::Midpoint      ? "mid-point"
           : rule == Rule::Trapezoidal ? "trapezoidal"
                                       : "Simpson";
}

// Keys arrive long after any of these animations has ended, so no pause takes them.
constexpr const char* KeyAtTheEnd = "wait 200000 <Enter>";

class RuleTest : public testing_support::GraphicsFixture {
protected:
    // A fresh PC in graphics mode with formula compiled, and the plotting state the topic's
    // entry leaves.
    void StartRule(const std::string& script, const std::string& formula) {
        Start(script, formula);
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        integration::Plotted = false;
    }

    static float Run(Rule rule, float a, float b, int n) {
        float total = -999;
        switch (rule) {
        case Rule::Midpoint:
            integration::MidpointRule(a, b, n, total);
            break;
        case Rule::Trapezoidal:
            integration::TrapezoidalRule(a, b, n, total);
            break;
        case Rule::Simpson:
            integration::SimpsonRule(a, b, n, total);
            break;
        }
        return total;
    }

    // Strips shaded in the plotting area; the picture stays after the return to text.
    int PlotStrips() const {
        return Count(12, 1, 1, toolkit::PlotWidth - 1, toolkit::PlotHeight - 1);
    }
};

TEST_F(RuleTest, TotalsOverTheWholeInterval) {
    struct Case {
        Rule rule;
        const char* formula;
        float a, b;
        int n;
        float total;
    };
    const Case cases[] = {
        {Rule::Midpoint, "X*X", 0, 1, 4, 0.328125f},
        {Rule::Trapezoidal, "X*X", 0, 1, 4, 0.34375f},
        {Rule::Simpson, "X*X", 0, 1, 4, 0.333333313f}, // 1/3 in single precision
        // From the larger to the smaller limit: the negative of the integral.
        {Rule::Midpoint, "X*X", 1, 0, 4, -0.328125f},
        {Rule::Trapezoidal, "X*X", 1, 0, 4, -0.34375f},
        {Rule::Simpson, "X*X", 1, 0, 4, -0.333333313f},
        {Rule::Trapezoidal, "X", 2, 1, 1, -1.5f},
        // Ten strips of 0.1, the sum rounded to single after every addition.
        {Rule::Midpoint, "1", 0, 1, 10, 1.00000012f},
        {Rule::Simpson, "X*X*X", -1, 1, 2, 0.0f},
        // Strips beyond the single range: the total is infinite and the run goes on.
        {Rule::Midpoint, "3E38", 0, 10, 2, std::numeric_limits<float>::infinity()},
        {Rule::Trapezoidal, "-3E38", 0, 10, 2, -std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        StartRule(KeyAtTheEnd, c.formula);
        EXPECT_EQ(Run(c.rule, c.a, c.b, c.n), c.total)
            << Name(c.rule) << " " << c.formula << " from " << c.a << " to " << c.b;
        EXPECT_TRUE(integration::Plotted);
        EXPECT_EQ(pc_->Display().mode, platform::Mode::Text);
        EXPECT_GT(PlotStrips(), 0) << Name(c.rule) << " " << c.formula;
    }
}

TEST_F(RuleTest, AbortHandsBackTheSumSoFar) {
    struct Case {
        const char* keys;
        float total;
        bool shaded;
    };
    const Case cases[] = {
        // Esc during the first pause: the first strip was summed but is never drawn.
        {"<Esc>", 0.00390625f, false},
        // "0" switches to step mode after the first step; Esc and Y end the second pause.
        {"\"0\" <Esc> \"y\"", 0.0390625f, true},
    };
    for (const Case& c : cases) {
        StartRule(std::string(c.keys) + " " + KeyAtTheEnd, "X*X");
        EXPECT_EQ(Run(Rule::Midpoint, 0, 1, 4), c.total) << c.keys;
        EXPECT_EQ(PlotStrips() > 0, c.shaded) << c.keys;
    }
}

TEST_F(RuleTest, EvaluationErrorEndsTheStepsWithItsAbscissa) {
    struct Case {
        Rule rule;
        const char* formula;
        float a, b;
        int n;
        float total;
        const char* message;
        int messageMs; // when the message begins: 1001 ms after one completed step (the
                       // pause, then the poll for a key)
    };
    const Case cases[] = {
        {Rule::Trapezoidal, "1/X", -1, 1, 2, 0.0f, "Attempt to Divide by Zero at X =  0.000E+0000",
         0},
        // The mid-point rule evaluates only mid-points: the second one is 0.
        {Rule::Midpoint, "1/X", -1.5f, 1.5f, 3, -1.0f,
         "Attempt to Divide by Zero at X =  0.000E+0000", 1001},
        // Simpson's rule fails at the far point of its first step, not at the one between.
        {Rule::Simpson, "1/X", -1, 1, 4, 0.0f, "Attempt to Divide by Zero at X =  0.000E+0000", 0},
    };
    for (const Case& c : cases) {
        StartRule("wait " + std::to_string(c.messageMs) + " screen message " + KeyAtTheEnd,
                  c.formula);
        EXPECT_EQ(Run(c.rule, c.a, c.b, c.n), c.total) << Name(c.rule) << " " << c.formula;
        const std::string dump = Screen("message");
        EXPECT_EQ(testing_support::ItemAt(dump, 0, 384),
                  (testing_support::GraphicsItem{0, 384, 7, "bios", 1, c.message}))
            << dump;
        EXPECT_FALSE(pc_->Host().Tones().empty()) << "no beep for " << c.formula;
    }
}

TEST_F(RuleTest, MarksOnlyUpToFortyIntervals) {
    struct Case {
        Rule rule;
        int n;
        bool marked;
    };
    const Case cases[] = {
        {Rule::Midpoint, 40, true},     {Rule::Midpoint, 41, false}, {Rule::Trapezoidal, 40, true},
        {Rule::Trapezoidal, 41, false}, {Rule::Simpson, 40, true},   {Rule::Simpson, 42, false},
    };
    for (const Case& c : cases) {
        // F = 1 is drawn on the middle row with nothing above it but the tops of the circles.
        StartRule(KeyAtTheEnd, "1");
        Run(c.rule, 0, 1, c.n);
        std::int16_t px = 0;
        std::int16_t curveRow = 0;
        plot::WorldToScreen(0.5f, 1.0f, px, curveRow);
        const int circleTops = Count(10, 2, curveRow - 8, toolkit::PlotWidth - 2, curveRow - 2);
        EXPECT_EQ(circleTops > 0, c.marked) << Name(c.rule) << " n " << c.n;
        EXPECT_GT(PlotStrips(), 0) << Name(c.rule) << " n " << c.n;
    }
}

TEST_F(RuleTest, SamplesAreTakenOnlyWhenNotPlotted) {
    for (const bool plotted : {false, true}) {
        StartRule(KeyAtTheEnd, "X*X");
        int err = -1;
        plot::SampleFunction(0, 1, toolkit::PlotWidth, plot::Samples, err);
        ASSERT_EQ(err, 0);
        plot::ComputeYRange();
        plot::Samples[100].Y = 123;
        integration::Plotted = plotted;
        Run(Rule::Trapezoidal, 0, 1, 4);
        EXPECT_EQ(plot::Samples[100].Y == 123, plotted) << "plotted " << plotted;
        EXPECT_TRUE(integration::Plotted);
    }
}

TEST_F(RuleTest, PlotSamplesOncePerAcceptedInput) {
    struct Case {
        const char* formula;
        bool sampled; // the samples hold F afterwards
    };
    // A plot that fails to sample leaves Plotted false, so the next one samples again; a
    // successful one is reused. Each plot waits for a key (a failed one for two).
    const Case cases[] = {{"X*X", true}, {"SQRT(X)", false}};
    for (const Case& c : cases) {
        StartRule("wait 1000 <Enter> <Enter> <Enter> <Enter>", c.formula);
        integration::PlotIntegrand(-1, 1);
        EXPECT_EQ(integration::Plotted, c.sampled) << c.formula;
        EXPECT_EQ(plot::Samples[1].X, -1.0f) << c.formula;
        plot::Samples[1].X = 123;
        integration::PlotIntegrand(-1, 1);
        EXPECT_EQ(plot::Samples[1].X == 123, c.sampled) << c.formula << ": sampled again";
    }
}

TEST_F(RuleTest, FailedSamplingDrawsNothingAndGivesZero) {
    // The sampling's own report waits for a key, then the rule's end waits for another.
    for (const Rule rule : {Rule::Midpoint, Rule::Trapezoidal, Rule::Simpson}) {
        StartRule("wait 1000 <Enter> <Enter>", "SQRT(X)");
        EXPECT_EQ(Run(rule, -1, 1, 4), 0.0f) << Name(rule);
        EXPECT_FALSE(integration::Plotted) << Name(rule);
        EXPECT_EQ(PlotStrips(), 0) << Name(rule);
    }
}

} // namespace
