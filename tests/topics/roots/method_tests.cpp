// The four root-finding methods on the graphics screen: steps, panel values, stopping rules,
// the closing line, errors during a run, and the keys between steps.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "expr/expr.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "support/virtual_pc.h"
#include "toolkit/metrics.h"
#include "topics/roots/roots.h"

namespace {
using testing_support::VirtualPc;
namespace graph = platform::graph;
namespace roots = topics::roots;

using Method = float (*)(float, float, float);

// Pixel of graphics text cell (col, row), and of console text cell (col, row).
int CellX(int col) { return col * toolkit::CharWidth; }
int CellY(int row) { return row * toolkit::CharHeight; }
int BiosX(int col) { return (col - 1) * 8; }
int BiosY(int row) { return (row - 1) * 16; }

// The text of the last visible graphics text item written at pixel (x, y), or "".
std::string ItemAt(const std::string& dump, int x, int y) {
    std::istringstream lines(dump.substr(dump.find("--- graphics text\n")));
    const std::string wanted = std::to_string(x) + " " + std::to_string(y) + " ";
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        if (line.rfind(wanted, 0) == 0) {
            const std::size_t open = line.find('"');
            found = line.substr(open + 1, line.size() - open - 2);
        }
    }
    return found;
}

bool Shows(const std::string& dump, const std::string& text) {
    return dump.find("\"" + text) != std::string::npos;
}

struct MethodResult {
    float estimate = 0;
    std::map<std::string, std::string> screens;
    std::string end; // the screen at the end prompt
};

// Runs method on formula over [lo, hi] with the keys of script; F is sampled afresh.
MethodResult RunMethod(Method method, const std::string& formula, float lo, float hi,
                       float precision, const std::string& script) {
    VirtualPc pc(script);
    int driver = graph::Detect;
    int mode = 0;
    graph::Initialise(driver, mode, "");
    expr::FormulaText = formula;
    int err = -1;
    expr::CompileExpression(err);
    EXPECT_EQ(err, 0) << formula;
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
    roots::Plotted = false;
    MethodResult result;
    result.estimate = method(lo, hi, precision);
    EXPECT_EQ(pc.Display().mode, platform::Mode::Text) << "a method returns in text mode";
    result.screens = pc.Host().Screens();
    result.end = result.screens["end"];
    return result;
}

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

TEST(RootMethods, StopAfterTheirStepsWithTheRoot) {
    for (const Case& c : Cases) {
        const MethodResult run = RunMethod(c.method, c.formula, c.lo, c.hi, c.precision, ToTheEnd);
        const int y = graph::MaxY() - toolkit::CharHeight;
        EXPECT_EQ(ItemAt(run.end, CellX(15), y), "Root found at") << c.name;
        EXPECT_EQ(ItemAt(run.end, CellX(26), y), c.shown) << c.name;
        EXPECT_EQ(ItemAt(run.end, CellX(c.counterCol), CellY(c.counterRow)),
                  std::to_string(c.steps))
            << c.name;
        EXPECT_EQ(ItemAt(run.end, CellX(53), y / toolkit::CharHeight * toolkit::CharHeight),
                  "Press any key to return...")
            << c.name;
        EXPECT_TRUE(roots::Plotted) << c.name;
    }
}

TEST(RootMethods, BisectionNarrowsTheBracketToThePrecision) {
    const MethodResult run = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    EXPECT_EQ(run.estimate, 2.0001220703125f); // the 13th midpoint, 2 + 2^-13
    EXPECT_EQ(ItemAt(run.end, CellX(63), CellY(9)), " 6.103516E-0004"); // Hi-Lo
    EXPECT_EQ(ItemAt(run.end, CellX(62), CellY(4)), " 1.0000E-0003");   // Prec

    const MethodResult exact = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0, ToTheEnd);
    EXPECT_EQ(exact.estimate, 2.0f);
}

TEST(RootMethods, RegulaFalsiOnAConvexFunctionKeepsTheUpperEnd) {
    const MethodResult run = RunMethod(roots::RegulaFalsi, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    EXPECT_EQ(ItemAt(run.end, CellX(63), CellY(7)), " 5.0000E+0000"); // Upper
    // The change of the last step is the first one below the precision.
    const float change = std::stof(ItemAt(run.end, CellX(60), CellY(9)));
    EXPECT_LT(change, 0.001f);
    EXPECT_GT(change, 0.0f);
}

TEST(RootMethods, NewtonRaphsonStartsAtTheSteeperEnd) {
    const MethodResult run = RunMethod(roots::NewtonRaphson, "X^2-4", 0, 5, 0.001f, ToTheEnd);
    // The last step started at 2.0000014 and could not move: the probe met X.
    EXPECT_EQ(ItemAt(run.end, CellX(60), CellY(6)), " 2.000001E+0000");
    EXPECT_EQ(ItemAt(run.end, CellX(60), CellY(8)), " 2.000001E+0000");
    EXPECT_EQ(run.estimate, 2.0000014f);

    // Equal slopes at both ends (exactly, with a step of 0.25): the first step starts at
    // X-High. Step mode from the second step on shows the first step's panel.
    const MethodResult tie = RunMethod(roots::NewtonRaphson, "X-1", 0, 25, 0.001f,
                                       R"("0" screen second <Space> )" + std::string(ToTheEnd));
    EXPECT_EQ(ItemAt(tie.screens.at("second"), CellX(60), CellY(6)), " 2.500000E+0001");
    EXPECT_EQ(ItemAt(tie.screens.at("second"), CellX(60), CellY(8)), " 1.000000E+0000");
}

TEST(RootMethods, ARunThatNeedsNoStepEndsInSight) {
    // The first chord change, 4.2, is already below the precision: no step is drawn, and the
    // closing lines lie outside the plot's clipping viewport.
    const MethodResult run = RunMethod(roots::ChordMethod, "X^2-4", 0, 5, 10, ToTheEnd);
    const int y = graph::MaxY() - toolkit::CharHeight;
    EXPECT_EQ(ItemAt(run.end, CellX(15), y), "Root found at");
    EXPECT_EQ(ItemAt(run.end, CellX(26), y), "     5.00000");
    EXPECT_EQ(ItemAt(run.end, CellX(53), y / toolkit::CharHeight * toolkit::CharHeight),
              "Press any key to return...");
    EXPECT_EQ(run.estimate, 5.0f);
}

TEST(RootMethods, ARunThatMeetsAValueThatIsNotANumberSaysWhyItFoundNoRoot) {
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
        const int y = graph::MaxY() - toolkit::CharHeight;
        EXPECT_EQ(ItemAt(run.end, CellX(c.counterCol), CellY(c.counterRow)), c.counter) << c.name;
        EXPECT_FALSE(Shows(run.end, "Root found at")) << c.name;
        // In the place and colours of "Root found at" and the estimate.
        EXPECT_EQ(ItemAt(run.end, CellX(24), y), "F = INF at X = 8.880E+0001") << c.name;
        EXPECT_NE(run.end.find("120 460 15 default 1 \"No root:\""), std::string::npos) << c.name;
        EXPECT_NE(run.end.find("192 460 14 default 1 \"F = INF"), std::string::npos) << c.name;
        EXPECT_TRUE(Shows(run.end, "Press any key to return...")) << c.name;
    }
    const MethodResult newton =
        RunMethod(roots::NewtonRaphson, "EXP(X)-1", -1, 88.8f, 0.001f, ToTheEnd);
    EXPECT_EQ(ItemAt(newton.end, CellX(60), CellY(8)), "            NAN");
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

TEST(RootMethods, AnEvaluationErrorEndsTheRunAtThePrompt) {
    for (const ErrorCase& c : ErrorCases) {
        const MethodResult run = RunMethod(c.method, c.formula, c.lo, c.hi, 0.001f, ToTheEnd);
        EXPECT_EQ(ItemAt(run.end, BiosX(1), BiosY(c.row)), c.message) << c.name;
        EXPECT_FALSE(Shows(run.end, "Root found at")) << c.name;
        EXPECT_TRUE(Shows(run.end, "Press any key to return...")) << c.name;
    }
}

TEST(RootMethods, AFailedSamplingDrawsNothing) {
    const MethodResult run = RunMethod(roots::Bisection, "X-1+0*SQRT(X*X-0.25)", -2, 3, 0.001f,
                                       "wait 100000 screen sampling <Enter> screen end <Enter>");
    const std::string sampling = run.screens.at("sampling");
    EXPECT_TRUE(Shows(sampling, "Argument for Sqrt < 0 at X =-4.")) << sampling;
    EXPECT_EQ(ItemAt(sampling, CellX(32), CellY(8)), "BISECTION");
    EXPECT_FALSE(Shows(run.end, "Iteration:"));
    EXPECT_FALSE(Shows(run.end, "Root found at"));
    EXPECT_TRUE(Shows(run.end, "Press any key to return..."));
    EXPECT_FALSE(roots::Plotted);
}

TEST(RootMethods, EscBetweenStepsAborts) {
    // Bisection waits 2 s before its first step: Esc arrives in the second pause.
    const MethodResult bisection = RunMethod(roots::Bisection, "X^2-4", 0, 5, 0.001f,
                                             "wait 3500 <Esc> " + std::string(ToTheEnd));
    EXPECT_EQ(ItemAt(bisection.end, CellX(67), CellY(10)), "1");
    EXPECT_FALSE(Shows(bisection.end, "Root found at"));
    EXPECT_TRUE(Shows(bisection.end, "Press any key to return..."));

    // Esc in the first pause, before any panel value has reset the plot's clipping viewport.
    const MethodResult chord =
        RunMethod(roots::ChordMethod, "X^2-4", 0, 5, 0.001f, "<Esc> " + std::string(ToTheEnd));
    const int y = graph::MaxY() - toolkit::CharHeight;
    EXPECT_EQ(ItemAt(chord.end, CellX(67), CellY(11)), "");
    EXPECT_FALSE(Shows(chord.end, "Root found at"));
    EXPECT_EQ(ItemAt(chord.end, CellX(53), y / toolkit::CharHeight * toolkit::CharHeight),
              "Press any key to return...");
}

TEST(RootMethods, StepModeWaitsForAKeyPerStep) {
    // "0" is taken after the first step; from the second on each step waits for a key, and
    // Esc there asks before it aborts.
    const MethodResult run = RunMethod(
        roots::Bisection, "X^2-4", 0, 5, 0.001f,
        R"("0" screen second <Space> wait 50 screen third <Esc> "y" )" + std::string(ToTheEnd));
    const std::string second = run.screens.at("second");
    EXPECT_EQ(ItemAt(second, BiosX(62), BiosY(24)), "Press a key...");
    EXPECT_EQ(ItemAt(second, CellX(71), CellY(14)), "0"); // the speed
    EXPECT_EQ(ItemAt(second, CellX(67), CellY(10)), "1");
    EXPECT_EQ(ItemAt(run.screens.at("third"), CellX(67), CellY(10)), "2");
    EXPECT_EQ(ItemAt(run.end, CellX(67), CellY(10)), "2");
    EXPECT_EQ(ItemAt(run.end, BiosX(62), BiosY(24)), "Press a key...");
    EXPECT_FALSE(Shows(run.end, "Root found at"));
}

} // namespace
