// The sixteen messages, exactly as the topics show them.
#include "test_support.h"

namespace {

TEST(ExprErrorText, GivesEachCodeItsMessage) {
    const char* const expected[] = {
        "Unmatched Parentheses",
        "Unrecognizable Expression or Wrong Syntax",
        "No Expression",
        "Attempt to Divide by Zero",
        "Integer Value Out of Range +/- 32768",
        "Float Value Out of Range 1e(+/-)38",
        "Argument for Ln or Log <= 0",
        "Argument for Exp causes Overflow or Underflow",
        "Argument for Sqr causes Overflow",
        "Argument for Sqrt < 0",
        "Symbol String Too Long",
        "Operator Stack Full",
        "Value Stack Full",
        "Zero raised to the power of zero",
        "Power Function causes Overflow",
        "Base raised to a Float exponent is < 0",
    };
    for (int code = 1; code <= 16; ++code) {
        EXPECT_EQ(expr::ExprErrorText(code), expected[code - 1]) << "code " << code;
    }
}

TEST(ExprErrorText, IsEmptyForAnyOtherCode) {
    for (int code : {0, -1, 17, 255, 1 << 30}) {
        EXPECT_TRUE(expr::ExprErrorText(code).empty()) << "code " << code;
    }
}

} // namespace
