// The messages of the formula language as the root-finding form shows them: the compiler's
// under the formula field, the evaluator's in place of F at the lower end.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"

namespace {
using testing_support::RowFrom;
using testing_support::RunHeadless;

TEST(RootFormMessages, EveryFormulaErrorAsTheFormShowsIt) {
    struct Case {
        std::string formula;
        const char* message;
        bool compiled; // the formula compiles, and F fails at X-Low = 0
    };
    const Case cases[] = {
        {"(X", "Unmatched Parentheses", false},
        {"X^", "Unrecognizable Expression or Wrong Syntax", false},
        {"", "No Expression", false},
        {"-X+X+X+X+X+X+X+X+X+X+X+X+X+X+X+X+X+X+X+X", "Symbol String Too Long", false}, // 40 codes
        {"1/X", "Attempt to Divide by Zero", true},
        {"ROUND(40000)", "Integer Value Out of Range +/- 32768", true},
        {"1E30*1E30", "Float Value Out of Range 1e(+/-)38", true},
        {"LN(X)", "Argument for Ln or Log <= 0", true},
        {"EXP(90)", "Argument for Exp causes Overflow or Underflow", true},
        {"SQR(2E19)", "Argument for Sqr causes Overflow", true},
        {"SQRT(X-1)", "Argument for Sqrt < 0", true},
        {"X^0", "Zero raised to the power of zero", true},
        {"10^40", "Power Function causes Overflow", true},
        {"(-2)^0.5", "Base raised to a Float exponent is < 0", true},
    };
    for (const Case& c : cases) {
        const std::string typed = c.formula.empty() ? "" : "\"" + c.formula + "\" ";
        const std::string rest = c.compiled ? "\"0\" <Enter> \"1\" <Enter> <Enter> " : "";
        const auto run = RunHeadless("<Enter> " + typed + "<Enter> " + rest + "screen shown");
        const std::string shown = run.Dump("shown");
        ASSERT_NE(shown, "") << c.formula;
        if (c.compiled) {
            EXPECT_EQ(RowFrom(shown, 25, 14), c.message) << c.formula;
        } else {
            EXPECT_EQ(RowFrom(shown, 7, 12), c.message) << c.formula;
        }
    }
}

} // namespace
