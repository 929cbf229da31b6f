// The internal form of the compiled formula: the order in which the operator-precedence
// evaluation applies its operators, worked out once at compile time and written down as a
// flat list of stack instructions. Sub-formulas of literals alone are folded when they
// succeed; an operand pushed just before a binary operator is merged into it, and so is X
// pushed just before an operation with a constant.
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
    PowInt, PowInt2, PowInt3,       // right operand the integer n (k holds it as a single)
    Neg, Sin, Cos, Tan, ArcTan, Ln, Log, Exp, Sqrt, Sqr, Abs, Frac, Round, Trunc,
    // Pushes X op k, k op X, X ^ n or X * X in one step.
    PushXAddC, PushXSubC, PushXMulC, PushXDivC, PushCSubX, PushCDivX,
    PushXPowInt, PushXPowInt2, PushXPowInt3, PushXMulX,
    // Pushes the function of X in one step, in the order of Neg .. Trunc.
    PushXNeg, PushXSin, PushXCos, PushXTan, PushXArcTan, PushXLn, PushXLog, PushXExp,
    PushXSqrt, PushXSqr, PushXAbs, PushXFrac, PushXRound, PushXTrunc,
    Fail,                           // stop with error n
    End,                            // the value on top is the result
};
// clang-format on

constexpr int OpCount = static_cast<int>(Op::End) + 1;

struct Instr;

// The evaluator's code for an instruction: where the result and the error go, the
// instruction, the value stack below the top, X, Y and the top (in the order that leaves the
// evaluator's own arguments where they came). Each one goes on with the next's handler.
using Handler = void (*)(float* result, int* err, const Instr* ip, float* sp, float x, float y,
                         float top);

// The handler of Fail: err := the instruction's n.
void FailHandler(float* result, int* err, const Instr* ip, float* sp, float x, float y, float top);

// The default instruction refuses evaluation: error 3, No Expression. An instruction whose
// operand v is guarded takes its plain result when Magnitude(v) - low < span (unsigned), a
// window worked out at compile time that lies wholly where the guard passes (span 0: never).
struct Instr {
    Handler handler = FailHandler;
    Op op = Op::Fail;
    std::int16_t n = NoExpression;
    float k = 0.0f;
    std::uint32_t low = 0;
    std::uint32_t span = 0;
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
