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

} // namespace
