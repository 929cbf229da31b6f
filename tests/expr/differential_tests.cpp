// The fast evaluator against the plain transcription of the algorithm, on generated formulas
// at generated points: the same error code, and the same single bit for bit.
#include <array>
#include <random>

#include "formula_generator.h"
#include "reference_evaluator.h"
#include "test_support.h"

namespace {

using exprtest::Bits;
using exprtest::Compile;
using exprtest::SameSingle;

class Differential : public exprtest::ExprTest {};

TEST_F(Differential, FastEvaluatorMatchesTheTranscription) {
    std::mt19937 rng(1993);
    constexpr int FormulaCount = 60000;
    constexpr int PointsPerFormula = 24;
    int compiled = 0;
    std::array<int, expr::ExprErrorCount + 1> errorCounts{};
    for (int i = 0; i < FormulaCount; ++i) {
        const std::string text = exprtest::RandomFormula(rng);
        if (Compile(text) != 0) {
            continue;
        }
        ++compiled;
        for (int p = 0; p < PointsPerFormula; ++p) {
            const float x = exprtest::RandomPoint(rng);
            const float y = exprtest::RandomPoint(rng);
            const float untouched = -0.0625f;
            float fast = untouched;
            float plain = untouched;
            int fastErr = -1;
            int plainErr = -1;
            expr::EvaluateExpression(x, y, fast, fastErr);
            reference::Evaluate(x, y, plain, plainErr);
            ASSERT_EQ(fastErr, plainErr)
                << '"' << expr::FormulaText << '"' << std::hexfloat << " at X=" << x << " Y=" << y;
            ASSERT_TRUE(SameSingle(fast, plain))
                << '"' << expr::FormulaText << '"' << std::hexfloat << " at X=" << x << " Y=" << y
                << ": fast " << fast << ", plain " << plain;
            ++errorCounts[static_cast<std::size_t>(fastErr)];
        }
    }
    // The generated cases must reach every evaluation error, not just the easy values.
    EXPECT_GT(compiled, FormulaCount / 3);
    for (int code : {0, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16}) {
        EXPECT_GT(errorCounts[static_cast<std::size_t>(code)], 20) << "error " << code;
    }
}

// Many points in one call against one point a call, on blocks of every length up to a few
// blocks: the same error and single at each point, and the results of failed points untouched.
TEST_F(Differential, ManyPointsAtOnceMatchOnePointAtATime) {
    std::mt19937 rng(2026);
    constexpr int FormulaCount = 12000;
    constexpr int MostPoints = 150;
    const float untouched = -0.0625f;
    std::array<float, MostPoints> xs{};
    std::array<float, MostPoints> results{};
    std::array<int, MostPoints> errs{};
    for (int i = 0; i < FormulaCount; ++i) {
        // The first formula is left uncompiled: every point fails with No Expression.
        const std::string text = i == 0 ? "" : exprtest::RandomFormula(rng);
        if (i > 0 && Compile(text) != 0) {
            continue;
        }
        const int count = std::uniform_int_distribution<int>(1, MostPoints)(rng);
        const float y = exprtest::RandomPoint(rng);
        for (int p = 0; p < count; ++p) {
            xs[static_cast<std::size_t>(p)] = exprtest::RandomPoint(rng);
        }
        results.fill(untouched);
        errs.fill(-1);
        expr::EvaluateExpressions(xs.data(), count, y, results.data(), errs.data());
        for (int p = 0; p < MostPoints; ++p) {
            const auto at = static_cast<std::size_t>(p);
            if (p >= count) {
                ASSERT_EQ(errs[at], -1) << "written past the points at " << p;
                ASSERT_EQ(Bits(results[at]), Bits(untouched));
                continue;
            }
            float one = untouched;
            int oneErr = -1;
            expr::EvaluateExpression(xs[at], y, one, oneErr);
            ASSERT_EQ(errs[at], oneErr) << '"' << text << '"' << std::hexfloat << " at X=" << xs[at]
                                        << " Y=" << y << ", point " << p << " of " << count;
            ASSERT_TRUE(SameSingle(results[at], one))
                << '"' << text << '"' << std::hexfloat << " at X=" << xs[at] << " Y=" << y
                << ": many " << results[at] << ", one " << one;
        }
    }
}

} // namespace
