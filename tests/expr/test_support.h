// Helpers shared by the formula tests: a fresh module per test and readable token codes.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "expr/expr.h"

namespace exprtest {

// Compiles text as the forms do: FormulaText := text, then CompileExpression.
inline int Compile(const std::string& text) {
    expr::FormulaText = text;
    int err = -1;
    expr::CompileExpression(err);
    return err;
}

// TokenCode with each literal written as [k].
inline std::string TokenText() {
    std::string out;
    for (int i = 0; i < expr::TokenCode.length; ++i) {
        const unsigned char c = expr::TokenCode.codes[static_cast<std::size_t>(i)];
        if (c >= expr::FirstLiteralCode) {
            out += '[';
            out += std::to_string(c - expr::FirstLiteralCode + 1);
            out += ']';
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Bit-for-bit equality, any NaN equal to any NaN.
inline bool SameSingle(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || Bits(a) == Bits(b);
}

class ExprTest : public ::testing::Test {
protected:
    void SetUp() override { expr::ResetExpression(); }
    void TearDown() override { expr::ResetExpression(); }
};

} // namespace exprtest
