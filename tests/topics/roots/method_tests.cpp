// The four root-finding methods on the graphics screen: steps, panel values, stopping rules,
// the closing line, errors during a run, and the keys between steps.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/graph.h"
#include "plot/plot.h"
#include "support/dump_reader.h"
#include "support/graphics_fixture.h"
#include "toolkit/metrics.h"
#include "topics/roots/roots.h"

namespace {
using testing_support::FindItem;
using testing_support::ItemAt;
using testing_support::ItemAtConsoleCell;
using testing_support::TextAtCell;
using testing_support::TextOf;
namespace graph = platform::graph;
namespace roots = topics::roots;

using Method = float (*)(float, float, float);

struct MethodResult {
    float estimate = 0;
    std::map<std::string, std::string> screens;
    std::string end; // the screen at the end prompt
};

class RootMethods : public testing_support::GraphicsFixture {
protected:
    // Runs method on formula over [lo, hi] with the keys of script; F is sampled afresh.
    MethodResult RunMethod(Method method, const std::string& formula, float lo, float hi,
                           float precision, const std::string& script) {
        Start(script, formula);
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        roots::Plotted = false;
        MethodResult result;
        result.estimate = method(lo, hi, precision);
        EXPECT_EQ(pc_->Display().mode, platform::Mode::Text) << "a method returns in text mode";
        result.screens = pc_->Host().Screens();
        result.end = result.screens["end"];
        return result;
    }
};

// Runs to the end prompt at the initial speed and answers it.
const char* const ToTheEnd = "wait 100000 screen end <Enter>";

struct Case {
    const char* name;
    Method method;
    const char* formula;
    float lo, hi, precision;
    int steps;
    const char* shown; // the estimate after "Root found at"
    int counterCol, counterRow;
};

const Case Cases[] = {
    {"bisection", roots::Bisection, "X^2-4", 0, 5, 0.001f, 13, "     2.00012", 67, 10},
    {"bisection, negative precision", roots::Bisection, "X^2-4", 0, 5, -0.001f, 13, "     2.00012",
     67, 10},
    {"bisection to the last bit", roots::Bisection, "X^2-4", 0, 5, 0, 25, "     2.00000", 67, 10},
    {"bisection, F(Mid) = 0", roots::Bisection, "X-2.5", 0, 5, 0, 1, "     2.50000", 67, 10},
    {"regula falsi", roots::RegulaFalsi, "X^2-4", 0, 5, 0.001f, 11, "     1.99964", 67, 10},
    {"regula falsi, negative precision", roots::RegulaFalsi, "X^2-4", 0, 5, -0.001f, 11,
     "     1.99964", 67, 10},
    {"chord", roots::ChordMethod, "X^2-4", 0, 5, 0.001f, 6, "     2.00007", 67, 11},
    {"chord, negative precision", roots::ChordMethod, "X^2-4", 0, 5, -0.001f, 6, "     2.00007", 67,
     11},
    {"chord, clamped into the interval", roots::ChordMethod, "LN(X)", 0.5f, 10, 0.001f, 7,
     "     1.00001", 67, 11},
    {"Newton-Raphson", roots::NewtonRaphson, "X^2-4", 0, 5, 0.001f, 5, "      2.0000", 67, 12},
    {"Newton-Raphson, negative precision", roots::NewtonRaphson, "X^2-4", 0, 5, -0.001f, 5,
     "      2.0000", 67, 12},
};

TEST_F(RootMethods, StopAfterTheirStepsWithTheRoot) {
    for (const Case& c : Cases) {
        const MethodResult run = RunMethod(c.method, c.formula, c.lo, c.hi, c.precision, ToTheEnd);
        const int y = graph::MaxY() - toolkit::CharHeight;
        EXPECT_EQ(TextOf(ItemAt(run.end, 15 * toolkit::CharWidth, y)), "Root found at") << c.name;
        EXPECT_EQ(TextOf(ItemAt(run.end, 26 * toolkit::CharWidth, y)), c.shown) << c.name;
        EXPECT_EQ(TextAtCell(run.end, c.counterCol, c.counterRow), std::to_string(c.steps))
            << c.name;
        EXPECT_EQ(TextAtCell(run.end, 53, y / toolkit::CharHeight), "Press any key to return...")
            << c.name;
        EXPECT_TRUE(roots::Plotted) << c.name;
    }
}

TEST_F(RootMethods, BisectionNarrowsTheBracketToThePrecision) {
    const MethodResult run = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    EXPECT_EQ(run.estimate, 2.0001220703125f);                // the 13th midpoint, 2 + 2^-13
    EXPECT_EQ(TextAtCell(run.end, 63, 9), " 6.103516E-0004"); // Hi-Lo
    EXPECT_EQ(TextAtCell(run.end, 62, 4), " 1.0000E-0003");   // Prec

    const MethodResult exact = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0, ToTheEnd);
    EXPECT_EQ(exact.estimate, 2.0f);
}

TEST_F(RootMethods, RegulaFalsiOnAConvexFunctionKeepsTheUpperEnd) {
    const MethodResult run = RunMethod(roots::RegulaFalsi, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    EXPECT_EQ(TextAtCell(run.end, 63, 7), " 5.0000E+0000"); // Upper
    // The change of the last step is the first one below the precision.
    const float change = std::stof(TextAtCell(run.end, 60, 9));
    EXPECT_LT(change, 0.001f);
    EXPECT_GT(change, 0.0f);
}

TEST_F(RootMethods, NewtonRaphsonStartsAtTheSteeperEnd) {
    const MethodResult run = RunMethod(roots::NewtonRaphson, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    // The last step started at 2.0000014 and could not move: the probe met X.
    EXPECT_EQ(TextAtCell(run.end, 60, 6), " 2.000001E+0000");
    EXPECT_EQ(TextAtCell(run.end, 60, 8), " 2.000001E+0000");
    EXPECT_EQ(run.estimate, 2.0000014f);

    // Equal slopes at both ends (exactly, with a step of 0.25): the first step starts at
    // X-High. Step mode from the second step on shows the first step's panel.
    const MethodResult tie = RunMethod(roots::NewtonRaphson, "X-1", 0, 25, 0.001f,
                                       R"("0" screen second <Space> )" + std::string(ToTheEnd));
    EXPECT_EQ(TextAtCell(tie.screens.at("second"), 60, 6), " 2.500000E+0001");
    EXPECT_EQ(TextAtCell(tie.screens.at("second"), 60, 8), " 1.000000E+0000");
}

TEST_F(RootMethods, ARunThatNeedsNoStepEndsInSight) {
    // The first chord change, 4.2, is already below the precision: no step is drawn, and the
    // closing lines lie outside the plot's clipping viewport.
    const MethodResult run = RunMethod(roots::ChordMethod, "X^2-4", 0, 5, 10, ToTheEnd);
    const int y = graph::MaxY() - toolkit::CharHeight;
    EXPECT_EQ(TextOf(ItemAt(run.end, 15 * toolkit::CharWidth, y)), "Root found at");
    EXPECT_EQ(TextOf(ItemAt(run.end, 26 * toolkit::CharWidth, y)), "     5.00000");
    EXPECT_EQ(TextAtCell(run.end, 53, y / toolkit::CharHeight), "Press any key to return...");
    EXPECT_EQ(run.estimate, 5.0f);
}

TEST_F(RootMethods, ARunThatMeetsAValueThatIsNotANumberSaysWhyItFoundNoRoot) {
    // EXP(X)-1 is infinite at 88.8 (finite at every other point the runs look at).
    struct NoRootCase {
        const char* name;
        Method method;
        int counterCol, counterRow;
        const char* counter;
    };
    const NoRootCase cases[] = {
        // The first step gives no number, and the next one stops on it; the probe of that
        // step must not search for it for ever.
        {"Newton-Raphson", roots::NewtonRaphson, 67, 12, "2"},
        // The first secant is not a number, so no step is taken; 88.8 is no root.
        {"chord", roots::ChordMethod, 67, 11, ""},
        // The chord to the infinite end stays at -1, which is no root either.
        {"regula falsi", roots::RegulaFalsi, 67, 10, "2"},
    };
    for (const NoRootCase& c : cases) {
        const MethodResult run = RunMethod(c.method, "EXP(X)-1", -1, 88.8f, 0.001f, ToTheEnd);
        EXPECT_EQ(TextAtCell(run.end, c.counterCol, c.counterRow), c.counter) << c.name;
        EXPECT_FALSE(FindItem(run.end, "Root found at")) << c.name;
        // In the place and colours of "Root found at" and the estimate.
        EXPECT_NE(run.end.find("120 460 15 default 1 \"No root:\""), std::string::npos) << c.name;
        EXPECT_NE(run.end.find("192 460 14 default 1 \"F = INF at X = 8.880E+0001\""),
                  std::string::npos)
            << c.name;
        EXPECT_TRUE(FindItem(run.end, "Press any key to return...")) << c.name;
    }
    const MethodResult newton =
        RunMethod(roots::NewtonRaphson, "EXP(X)-1", -1, 88.8f, 0.001f, ToTheEnd);
    EXPECT_EQ(TextAtCell(newton.end, 60, 8), "            NAN");
}

TEST_F(RootMethods, ABisectionThatMeetsAValueWithNoSignStopsThere) {
    // Not a number where X*X < 0.027 (EXP overflows on both sides of the minus), X elsewhere:
    // the third midpoint, 0.125, has no sign to choose a half by.
    const MethodResult run =
        RunMethod(roots::Bisection, "X*(EXP(88.75-X*X)-EXP(88.75-X*X)+1)", -1, 2, 0.001f, ToTheEnd);
    EXPECT_EQ(TextAtCell(run.end, 67, 10), "3");
    // The bracket stays as the second step left it.
    EXPECT_EQ(TextAtCell(run.end, 61, 6), "-2.500000E-0001");
    EXPECT_EQ(TextAtCell(run.end, 62, 8), " 5.000000E-0001");
    EXPECT_FALSE(FindItem(run.end, "Root found at"));
    EXPECT_NE(run.end.find("120 460 15 default 1 \"No root:\""), std::string::npos);
    EXPECT_NE(run.end.find("192 460 14 default 1 \"F = NAN at X = 1.250E-0001\""),
              std::string::npos)
        << run.end;
}

struct ErrorCase {
    const char* name;
    Method method;
    const char* formula;
    float lo, hi;
    const char* message;
    int row; // console row of the message
};

const ErrorCase ErrorCases[] = {
    {"bisection lands on the pole", roots::Bisection, "1/(X-1)", 0, 2,
     "Attempt to Divide by Zero at X = 1.000E+0000", 25},
    {"regula falsi lands on the pole", roots::RegulaFalsi, "1/(X-1)", 0, 3,
     "Attempt to Divide by Zero at X = 1.000E+0000", 25},
    // The probe of the second step, 2.1303 - 0.05, falls into a gap between two samples.
    {"a Newton-Raphson probe outside the domain", roots::NewtonRaphson,
     "X^2-4+0*SQRT(ABS(X-2.08)-0.005)", 0, 5, "Argument for Sqrt < 0 at X = 2.080E+0000", 24},
    {"a Newton-Raphson start point outside the domain", roots::NewtonRaphson,
     "X-2+0*SQRT(ABS(X-0.12)-0.001)", 0.07f, 5.07f, "Argument for Sqrt < 0 at X = 1.200E-0001", 25},
};

TEST_F(RootMethods, AnEvaluationErrorEndsTheRunAtThePrompt) {
    for (const ErrorCase& c : ErrorCases) {
        const MethodResult run = RunMethod(c.method, c.formula, c.lo, c.hi, 0.001f, ToTheEnd);
        EXPECT_EQ(TextOf(ItemAtConsoleCell(run.end, 1, c.row)), c.message) << c.name;
        EXPECT_FALSE(FindItem(run.end, "Root found at")) << c.name;
        EXPECT_TRUE(FindItem(run.end, "Press any key to return...")) << c.name;
    }
}

TEST_F(RootMethods, AFailedSamplingDrawsNothing) {
    const MethodResult run = RunMethod(roots::Bisection, "X-1+0*SQRT(X*X-0.25)", -2, 3, 0.001f,
                                       "wait 100000 screen sampling <Enter> screen end <Enter>");
    const std::string sampling = run.screens.at("sampling");
    EXPECT_TRUE(FindItem(sampling, "Argument for Sqrt < 0 at X =-4.")) << sampling;
    EXPECT_EQ(TextAtCell(sampling, 32, 8), "BISECTION");
    EXPECT_FALSE(FindItem(run.end, "Iteration:"));
    EXPECT_FALSE(FindItem(run.end, "Root found at"));
    EXPECT_TRUE(FindItem(run.end, "Press any key to return..."));
    EXPECT_FALSE(roots::Plotted);
}

TEST_F(RootMethods, EscBetweenStepsAborts) {
    // Bisection waits 2 s before its first step: Esc arrives in the second pause.
    const MethodResult bisection = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0.001f,
                                             "wait 3500 <Esc> " + std::string(ToTheEnd));
    EXPECT_EQ(TextAtCell(bisection.end, 67, 10), "1");
    EXPECT_FALSE(FindItem(bisection.end, "Root found at"));
    EXPECT_TRUE(FindItem(bisection.end, "Press any key to return..."));

    // Esc in the first pause, before any panel value has reset the plot's clipping viewport.
    const MethodResult chord =
        RunMethod(roots::ChordMethod, "X^2-4", 0, 5, 0.001f, "<Esc> " + std::string(ToTheEnd));
    const int y = graph::MaxY() - toolkit::CharHeight;
    EXPECT_EQ(TextAtCell(chord.end, 67, 11), "");
    EXPECT_FALSE(FindItem(chord.end, "Root found at"));
    EXPECT_EQ(TextAtCell(chord.end, 53, y / toolkit::CharHeight), "Press any key to return...");
}

TEST_F(RootMethods, StepModeWaitsForAKeyPerStep) {
    // "0" is taken after the first step; from the second on each step waits for a key, and
    // Esc there asks before it aborts.
    const MethodResult run = RunMethod(
        roots::Bisection, "X^2-4", 0, 5, 0.001f,
        R"("0" screen second <Space> wait 50 screen third <Esc> "y" )" + std::string(ToTheEnd));
    const std::string second = run.screens.at("second");
    EXPECT_EQ(TextOf(ItemAtConsoleCell(second, 62, 24)), "Press a key...");
    EXPECT_EQ(TextAtCell(second, 71, 14), "0"); // the speed
    EXPECT_EQ(TextAtCell(second, 67, 10), "1");
    EXPECT_EQ(TextAtCell(run.screens.at("third"), 67, 10), "2");
    EXPECT_EQ(TextAtCell(run.end, 67, 10), "2");
    EXPECT_EQ(TextOf(ItemAtConsoleCell(run.end, 62, 24)), "Press a key...");
    EXPECT_FALSE(FindItem(run.end, "Root found at"));
}

} // namespace
