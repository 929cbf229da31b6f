// The sixteen messages, indexed by error code.
#include "expr/errors.h"

#include <array>

namespace expr {

namespace {

// Looks up an error code's fixed text by position, so the entries must keep the numeric order of
// ExprError; the empty entry for 0 makes index equal code, as DivideByZero, 4, finds the fifth
// entry.
constexpr std::array<std::string_view, ExprErrorCount + 1> Messages = {
    "",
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

} // namespace

std::string_view ExprErrorText(int code) {
    // Checked before the cast because a negative code would become a huge index, and operator[] is
    // not required to check its range.
    if (code < 1 || code > ExprErrorCount) {
        return {};
    }
    return Messages[static_cast<std::size_t>(code)];
}

} // namespace expr
