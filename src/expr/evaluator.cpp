// Runs the compiled program: a value stack whose top lives in a register, no allocation, and
// one indirect jump at the end of every instruction (so each gets its own branch history).
// A program that cannot be evaluated is a single Fail instruction, so nothing is checked first.
#include "expr/evaluator.h"

#include "expr/arith.h"
#include "expr/program.h"

namespace expr {

void EvaluateExpression(float x, float y, float& result, int& err) {
    const Program& program = CompiledProgram;
    // In the order of Op.
    // clang-format off
    static const void* const Handlers[] = {
        &&PushX, &&PushY, &&PushConst,
        &&Add, &&Sub, &&Mul, &&Div, &&Pow,
        &&AddX, &&SubX, &&MulX, &&DivX, &&PowX,
        &&AddY, &&SubY, &&MulY, &&DivY, &&PowY,
        &&AddC, &&SubC, &&MulC, &&DivC, &&PowC,
        &&PowIntC,
        &&Neg, &&Sin, &&Cos, &&Tan, &&ArcTan, &&Ln, &&Log, &&Exp, &&Sqrt, &&Sqr, &&Abs, &&Frac,
        &&Round, &&Trunc,
        &&Fail, &&End,
    };
    // clang-format on
    static_assert(sizeof(Handlers) / sizeof(Handlers[0]) == static_cast<int>(Op::End) + 1);

    float stack[MaxTokens];
    int depth = 0;
    float top = 0.0f;
    Outcome r{};
    const Instr* ip = program.code.data();
    // The first push only loads the top; every program that can succeed starts with one.
    if (ip->op == Op::PushX) {
        top = x;
        ++ip;
    } else if (ip->op == Op::PushConst) {
        top = ip->k;
        ++ip;
    } else if (ip->op == Op::PushY) {
        top = y;
        ++ip;
    }

#define NEXT goto* Handlers[static_cast<int>((++ip)->op)]
#define CHECKED(call)                                                                              \
    r = (call);                                                                                    \
    if (r.err != 0) {                                                                              \
        err = r.err;                                                                               \
        return;                                                                                    \
    }                                                                                              \
    top = r.value;                                                                                 \
    NEXT

    goto* Handlers[static_cast<int>(ip->op)];
    // clang-format off
PushX: stack[depth++] = top; top = x; NEXT;
PushY: stack[depth++] = top; top = y; NEXT;
PushConst: stack[depth++] = top; top = ip->k; NEXT;
Add: top = stack[--depth] + top; NEXT;
Sub: top = stack[--depth] - top; NEXT;
Mul: CHECKED(Times(stack[--depth], top));
Div: CHECKED(Divide(stack[--depth], top));
Pow: CHECKED(Power(stack[--depth], top));
AddX: top = top + x; NEXT;
SubX: top = top - x; NEXT;
MulX: CHECKED(Times(top, x));
DivX: CHECKED(Divide(top, x));
PowX: CHECKED(Power(top, x));
AddY: top = top + y; NEXT;
SubY: top = top - y; NEXT;
MulY: CHECKED(Times(top, y));
DivY: CHECKED(Divide(top, y));
PowY: CHECKED(Power(top, y));
AddC: top = top + ip->k; NEXT;
SubC: top = top - ip->k; NEXT;
MulC: CHECKED(Times(top, ip->k));
DivC: CHECKED(Divide(top, ip->k));
PowC: CHECKED(Power(top, ip->k));
PowIntC: CHECKED(PowerInt(top, ip->n));
Neg: top = -top; NEXT;
Sin: CHECKED(Sine(top));
Cos: CHECKED(Cosine(top));
Tan: CHECKED(Tangent(top));
ArcTan: CHECKED(ArcTangent(top));
Ln: CHECKED(NaturalLog(top));
Log: CHECKED(CommonLog(top));
Exp: CHECKED(Exponential(top));
Sqrt: CHECKED(SquareRoot(top));
Sqr: CHECKED(Square(top));
Abs: top = std::fabs(top); NEXT;
Frac: top = FracPart(top); NEXT;
Round: CHECKED(RoundHalfEven(top));
Trunc: CHECKED(Truncate(top));
Fail: err = ip->n; return;
End: result = top; err = 0; return;
    // clang-format on
#undef CHECKED
#undef NEXT
}

} // namespace expr
