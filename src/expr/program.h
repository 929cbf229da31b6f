// The internal form of the compiled formula: the order in which the operator-precedence
// evaluation applies its operators, worked out once at compile time and written down as a
// flat list of stack instructions. Sub-formulas of literals alone are folded when they
// succeed; an operand pushed just before a binary operator is merged into it.
#pragma once

#include <array>
#include <cstdint>

#include "expr/errors.h"
#include "expr/state.h"

namespace expr {

// clang-format off
enum class Op : std::uint8_t {
    PushX, PushY, PushConst,
    Add, Sub, Mul, Div, Pow,        // left operand below the top, right operand on top
    AddX, SubX, MulX, DivX, PowX,   // right operand X
    AddY, SubY, MulY, DivY, PowY,   // right operand Y
    AddC, SubC, MulC, DivC, PowC,   // right operand the constant k
    PowIntC,                        // right operand the integer n (k holds it as a single)
    Neg, Sin, Cos, Tan, ArcTan, Ln, Log, Exp, Sqrt, Sqr, Abs, Frac, Round, Trunc,
    Fail,                           // stop with error n
    End,                            // the value on top is the result
};
// clang-format on

// The default instruction refuses evaluation: error 3, No Expression.
struct Instr {
    Op op = Op::Fail;
    std::int16_t n = NoExpression;
    float k = 0.0f;
};

constexpr int MaxInstrs = 2 * MaxTokens + 2;

// Without a successful compile the program is the default instruction alone.
struct Program {
    std::array<Instr, MaxInstrs> code{};
    int length = 0;
};

extern Program CompiledProgram;

// The operator priorities of the evaluation: "$" 0, "(" 1, + - 2, * / 3, M P 4, ^ 5,
// functions 6, anything else 0.
int Priority(unsigned char code);

// Turns TokenCode and ConstantTable (a formula CheckSyntax accepted, ending in EndMark) into
// CompiledProgram. False, with the program discarded, when the token code is not well formed.
bool BuildProgram();

// Makes CompiledProgram refuse evaluation with error 3.
void DiscardProgram();

} // namespace expr
