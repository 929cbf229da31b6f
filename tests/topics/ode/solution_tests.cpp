// The arithmetic of Euler's and Heun's method on compiled formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "expr/expr.h"
#include "plot/plot.h"
#include "support/module_state.h"
#include "topics/ode/solution.h"

namespace {
using topics::ode::ComputeSolution;
using topics::ode::Method;

using testing_support::CompileFormula;

// The samples, the range and the compiled formula as at program start.
class OdeSolution : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetModuleState(); }
};

const char* NameOf(Method method) { return method == Method::Euler ? "Euler" : "Runge-Kutta"; }

TEST_F(OdeSolution, PointsOfBothMethods) {
    struct Case {
        const char* formula;
        Method method;
        float xLow, xHigh, y0;
        std::vector<float> y; // Samples[1..n+1].Y, exact in single precision
    };
    const Case cases[] = {
        {"Y", Method::Euler, 0, 1, 1, {1, 1.25f, 1.5625f, 1.953125f, 2.4414062f}},
        {"Y", Method::RungeKutta, 0, 1, 1, {1, 1.28125f, 1.6416016f, 2.1033020f, 2.6948557f}},
        {"-Y", Method::Euler, 0, 1, 1, {1, 0.75f, 0.5625f, 0.421875f, 0.31640625f}},
        {"-Y",
         Method::RungeKutta,
         0,
         1,
         1,
         {1, 0.78125f, 0.6103515625f, 0.476837158203125f, 0.37252902984619140625f}},
        // Rises above its final value in between.
        {"2-X", Method::RungeKutta, 0, 3, 0, {0, 1.5f, 2, 1.5f}},
        {"2-X", Method::Euler, 0, 3, 0, {0, 2, 3, 3}},
        // One interval: two points.
        {"X", Method::Euler, 0, 2, 5, {5, 5}},
        {"X", Method::RungeKutta, 0, 2, 5, {5, 7}},
        // A solution that ends where it started.
        {"0", Method::Euler, -1, 1, 3, {3, 3, 3}},
        {"0", Method::RungeKutta, -1, 1, 3, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CompileFormula(c.formula), 0) << c.formula;
        const int n = static_cast<int>(c.y.size()) - 1;
        plot::YMin = plot::YMax = -99;
        float failX = -99;
        ASSERT_EQ(ComputeSolution(c.method, c.xLow, c.xHigh, c.y0, n, failX), 0)
            << c.formula << " " << NameOf(c.method);
        const float h = (c.xHigh - c.xLow) / static_cast<float>(n);
        for (int i = 1; i <= n + 1; ++i) {
            EXPECT_EQ(plot::Samples[i].Y, c.y[i - 1])
                << c.formula << " " << NameOf(c.method) << " " << i;
            EXPECT_FLOAT_EQ(plot::Samples[i].X, c.xLow + static_cast<float>(i - 1) * h)
                << c.formula << " " << NameOf(c.method) << " " << i;
        }
        // The window runs from y0 to the final value, not over the range of the points.
        EXPECT_EQ(plot::YMin, c.y0) << c.formula;
        EXPECT_EQ(plot::YMax, c.y.back()) << c.formula;
        EXPECT_EQ(plot::SampleCount, n + 1) << c.formula;
    }
}

TEST_F(OdeSolution, AbscissaAdvancesByRepeatedAddition) {
    ASSERT_EQ(CompileFormula("1"), 0);
    float failX = 0;
    ASSERT_EQ(ComputeSolution(Method::Euler, 0, 1, 0, 10, failX), 0);
    // Ten additions of 0.1 in single precision overshoot 1; 0 + 10 * h would give exactly 1.
    EXPECT_EQ(plot::Samples[11].X, 1.00000012f);
    EXPECT_EQ(plot::Samples[11].Y, 1.00000012f);
}

TEST_F(OdeSolution, FailureNamesTheStartOfTheFailingStep) {
    struct Case {
        Method method;
        float failX;
        int pointsKept; // Samples[1..pointsKept] hold the points reached
    };
    const Case cases[] = {
        // Euler evaluates at the step's start only: the second step starts at 0.5.
        {Method::Euler, 0.5f, 2},
        // Heun's second evaluation of the first step is already at 0.5.
        {Method::RungeKutta, 0, 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CompileFormula("1/(X-0.5)"), 0);
        plot::Samples[2] = {-7, -7};
        plot::YMin = -5;
        plot::YMax = 5;
        float failX = -99;
        EXPECT_EQ(ComputeSolution(c.method, 0, 1, 1, 2, failX), expr::DivideByZero)
            << NameOf(c.method);
        EXPECT_EQ(failX, c.failX) << NameOf(c.method);
        EXPECT_EQ(plot::Samples[1].X, 0.0f);
        EXPECT_EQ(plot::Samples[1].Y, 1.0f);
        if (c.pointsKept == 2) {
            EXPECT_EQ(plot::Samples[2].X, 0.5f);
            EXPECT_EQ(plot::Samples[2].Y, 0.0f); // 1 + 0.5 * (-2)
        } else {
            EXPECT_EQ(plot::Samples[2].X, -7.0f);
        }
        EXPECT_EQ(plot::YMin, -5.0f) << NameOf(c.method);
        EXPECT_EQ(plot::YMax, 5.0f) << NameOf(c.method);
    }
}

TEST_F(OdeSolution, MethodValuesKeepTheirOldValueWhenTheFormulaFails) {
    ASSERT_EQ(CompileFormula("1/X"), 0);
    topics::ode::MethodValues values;
    EXPECT_EQ(EvaluateMethodValues(Method::RungeKutta, 0.5f, 1, 0, values), 0);
    EXPECT_EQ(values.f, 1.0f);
    EXPECT_EQ(values.k1, 0.5f);
    EXPECT_EQ(values.k2, 0.5f / 1.5f);
    // At X = 0 the first evaluation fails; at X = -0.5 + 0.5 the second.
    EXPECT_EQ(EvaluateMethodValues(Method::RungeKutta, 0.5f, 0, 0, values), expr::DivideByZero);
    EXPECT_EQ(values.f, 1.0f);
    EXPECT_EQ(values.k1, 0.5f);
    EXPECT_EQ(values.k2, 0.5f / 0.5f);
    EXPECT_EQ(EvaluateMethodValues(Method::RungeKutta, 0.5f, -0.5f, 0, values), expr::DivideByZero);
    EXPECT_EQ(values.f, -2.0f);
    EXPECT_EQ(values.k1, -1.0f);
    EXPECT_EQ(values.k2, 1.0f);
    EXPECT_EQ(EvaluateMethodValues(Method::Euler, 0.5f, 0, 0, values), expr::DivideByZero);
    EXPECT_EQ(values.f, -2.0f);
}

TEST_F(OdeSolution, ValuesBeyondTheSingleRangeDoNotStopTheSolution) {
    ASSERT_EQ(CompileFormula("3E38"), 0);
    float failX = 0;
    // The second step's sum overflows when it is stored: the solution goes on at infinity.
    ASSERT_EQ(ComputeSolution(Method::Euler, 0, 2, 0, 2, failX), 0);
    EXPECT_EQ(plot::Samples[2].Y, 3E38f);
    EXPECT_TRUE(std::isinf(plot::Samples[3].Y));
    EXPECT_TRUE(std::isinf(plot::YMax));
}

} // namespace
