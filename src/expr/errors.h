// Error codes of the formula language and the messages the topics show for them.
#pragma once

#include <string_view>

namespace expr {

// 0 means success; 1, 2, 3 and 11 come from compiling, the others from evaluating.
enum ExprError : int {
    NoError = 0,
    UnmatchedParentheses = 1,
    WrongSyntax = 2,
    NoExpression = 3,
    DivideByZero = 4,
    IntegerOutOfRange = 5,
    FloatOutOfRange = 6,
    LogArgument = 7,
    ExpArgument = 8,
    SqrArgument = 9,
    SqrtArgument = 10,
    SymbolStringTooLong = 11,
    OperatorStackFull = 12,
    ValueStackFull = 13,
    ZeroPowerZero = 14,
    PowerOverflow = 15,
    NegativeBaseFloatExponent = 16,
};

constexpr int ExprErrorCount = 16;

// The message of code 1..16 (at most 80 characters); an empty text for any other code.
std::string_view ExprErrorText(int code);

} // namespace expr
