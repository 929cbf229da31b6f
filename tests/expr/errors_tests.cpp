// The messages of codes that reach no screen, and no message for codes outside 1..16. The
// others are checked as the root-finding form shows them (tests/topics/roots).
#include "test_support.h"

namespace {

// The operator and value stacks hold MaxTokens entries, more than a formula of at most
// MaxTokens - 1 codes can fill, so no formula shows these two.
TEST(ExprErrorText, StackMessagesThatNoFormulaReaches) {
    EXPECT_EQ(expr::ExprErrorText(expr::OperatorStackFull), "Operator Stack Full");
    EXPECT_EQ(expr::ExprErrorText(expr::ValueStackFull), "Value Stack Full");
}

TEST(ExprErrorText, IsEmptyForAnyOtherCode) {
    for (int code : {0, -1, 17, 255, 1 << 30}) {
        EXPECT_TRUE(expr::ExprErrorText(code).empty()) << "code " << code;
    }
}

} // namespace
