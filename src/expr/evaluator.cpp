// Runs the compiled program: one small function per instruction, each ending in an indirect
// tail call of the next one's, with the machine's state (the instruction, the value stack and
// its top, X and Y, where the result goes) passed along in registers. The fast paths call
// nothing, so they save and restore nothing; whatever may call out runs as a separate step.
// Each instruction has a second form for the place just before End, which stores the result.
// A program that cannot be evaluated is a single Fail instruction, so nothing is checked first.
#include "expr/evaluator.h"

#include <array>
#include <cstddef>

#include "expr/arith.h"
#include "expr/program.h"
#include "expr/trig.h"

namespace expr {

namespace {

// The values below the top. Every push stores the top, the first one a value never read, so
// a program holds at most as many as the compiler's value stack. Like the compiled program it
// is shared: one evaluation at a time, as the program's one thread does them.
float Stack[MaxTokens];

#define STATE float *result, int *err, const Instr *ip, float *sp, float x, float y, float top

// Goes on with the next instruction, or ends with the top as the result.
template <bool Last> [[gnu::always_inline]] inline void Continue(STATE) {
    if constexpr (Last) {
        *result = top;
        *err = 0;
    } else {
        ++ip;
        return ip->handler(result, err, ip, sp, x, y, top);
    }
}

#define HANDLER(name) template <bool Last> void name(STATE)
#define NEXT return Continue<Last>(result, err, ip, sp, x, y, top)
#define PUSH *sp++ = top

// The steps that may call out (maths routines, the exact guards): the operation's value
// becomes the top, or its error ends the evaluation.
template <bool Last, Outcome (*Operation)(float)>
[[gnu::noinline]] void Call(float* result, int* err, const Instr* ip, float* sp, float x, float y,
                            float a) {
    const Outcome r = Operation(a);
    if (r.err != 0) {
        *err = r.err;
        return;
    }
    const float top = r.value;
    NEXT;
}

template <bool Last, Outcome (*Operation)(float, float)>
[[gnu::noinline]] void Call(float* result, int* err, const Instr* ip, float* sp, float x, float y,
                            float a, float b) {
    const Outcome r = Operation(a, b);
    if (r.err != 0) {
        *err = r.err;
        return;
    }
    const float top = r.value;
    NEXT;
}

#define CALL(operation, ...) return Call<Last, operation>(result, err, ip, sp, x, y, __VA_ARGS__)

// The plain result where it is known to pass its guard, else the guarded operation.
#define PLAIN_OR_CALL(plain, value, operation, ...)                                                \
    if (plain) {                                                                                   \
        top = (value);                                                                             \
        NEXT;                                                                                      \
    }                                                                                              \
    CALL(operation, __VA_ARGS__)
// A product or quotient computed first, kept where it shows it passed the guard.
#define RESULT_OR_CALL(value, operation, ...)                                                      \
    const float plain = (value);                                                                   \
    PLAIN_OR_CALL(detail::PlainResult(plain), plain, operation, __VA_ARGS__)
// Plain inside the instruction's window for the operand v.
#define WINDOWED(v, value, operation, ...)                                                         \
    PLAIN_OR_CALL(detail::Magnitude(v) - ip->low < ip->span, value, operation, __VA_ARGS__)
// The polynomial's single, or the routine for the arguments it leaves.
#define TRY_OR_CALL(attempt, rest)                                                                 \
    float out;                                                                                     \
    PLAIN_OR_CALL(attempt(top, out), out, rest, top)
// A function of the top, and the same of X pushed.
#define FUNCTION(name, body)                                                                       \
    HANDLER(name) { body; }                                                                        \
    HANDLER(PushX##name) {                                                                         \
        PUSH;                                                                                      \
        top = x;                                                                                   \
        body;                                                                                      \
    }

// clang-format off
HANDLER(PushX) { PUSH; top = x; NEXT; }
HANDLER(PushY) { PUSH; top = y; NEXT; }
HANDLER(PushConst) { PUSH; top = ip->k; NEXT; }
HANDLER(Add) { top = *--sp + top; NEXT; }
HANDLER(Sub) { top = *--sp - top; NEXT; }
HANDLER(Mul) {
    const float a = *--sp;
    RESULT_OR_CALL(a * top, TimesEdge, a, top);
}
HANDLER(Div) {
    const float a = *--sp;
    RESULT_OR_CALL(a / top, DivideEdge, a, top);
}
HANDLER(Pow) { const float a = *--sp; CALL(Power, a, top); }
HANDLER(AddX) { top = top + x; NEXT; }
HANDLER(SubX) { top = top - x; NEXT; }
HANDLER(MulX) { RESULT_OR_CALL(top * x, TimesEdge, top, x); }
HANDLER(DivX) { RESULT_OR_CALL(top / x, DivideEdge, top, x); }
HANDLER(PowX) { CALL(Power, top, x); }
HANDLER(AddY) { top = top + y; NEXT; }
HANDLER(SubY) { top = top - y; NEXT; }
HANDLER(MulY) { RESULT_OR_CALL(top * y, TimesEdge, top, y); }
HANDLER(DivY) { RESULT_OR_CALL(top / y, DivideEdge, top, y); }
HANDLER(PowY) { CALL(Power, top, y); }
HANDLER(AddC) { top = top + ip->k; NEXT; }
HANDLER(SubC) { top = top - ip->k; NEXT; }
HANDLER(MulC) { WINDOWED(top, top * ip->k, TimesEdge, top, ip->k); }
HANDLER(DivC) { WINDOWED(top, top / ip->k, DivideEdge, top, ip->k); }
HANDLER(PowC) { CALL(Power, top, ip->k); }
HANDLER(PowInt) { WINDOWED(top, IntPowerOf(top, ip->n), PowerIntOf, top, ip->k); }
HANDLER(PowInt2) { WINDOWED(top, top * top, PowerIntOf, top, 2.0f); }
HANDLER(PowInt3) { WINDOWED(top, top * (top * top), PowerIntOf, top, 3.0f); }
FUNCTION(Neg, top = -top; NEXT)
FUNCTION(Sin, TRY_OR_CALL(trig::TrySine, trig::SineRest))
FUNCTION(Cos, TRY_OR_CALL(trig::TryCosine, trig::CosineRest))
FUNCTION(Tan, CALL(Tangent, top))
FUNCTION(ArcTan, TRY_OR_CALL(trig::TryArcTangent, trig::ArcTangentRest))
FUNCTION(Ln, CALL(NaturalLog, top))
FUNCTION(Log, CALL(CommonLog, top))
FUNCTION(Exp, CALL(Exponential, top))
FUNCTION(Sqrt, CALL(SquareRoot, top))
FUNCTION(Sqr, CALL(Square, top))
FUNCTION(Abs, top = std::fabs(top); NEXT)
FUNCTION(Frac, top = FracPart(top); NEXT)
FUNCTION(Round, CALL(RoundHalfEven, top))
FUNCTION(Trunc, CALL(Truncate, top))
HANDLER(PushXAddC) { PUSH; top = x + ip->k; NEXT; }
HANDLER(PushXSubC) { PUSH; top = x - ip->k; NEXT; }
HANDLER(PushXMulC) { PUSH; WINDOWED(x, x * ip->k, TimesEdge, x, ip->k); }
HANDLER(PushXDivC) { PUSH; WINDOWED(x, x / ip->k, DivideEdge, x, ip->k); }
HANDLER(PushCSubX) { PUSH; top = ip->k - x; NEXT; }
HANDLER(PushCDivX) { PUSH; WINDOWED(x, ip->k / x, DivideEdge, ip->k, x); }
HANDLER(PushXPowInt) { PUSH; WINDOWED(x, IntPowerOf(x, ip->n), PowerIntOf, x, ip->k); }
HANDLER(PushXPowInt2) { PUSH; WINDOWED(x, x * x, PowerIntOf, x, 2.0f); }
HANDLER(PushXPowInt3) { PUSH; WINDOWED(x, x * (x * x), PowerIntOf, x, 3.0f); }
HANDLER(PushXMulX) { PUSH; WINDOWED(x, x * x, TimesEdge, x, x); }
HANDLER(End) { NEXT; }
// clang-format on

template <bool> void Fail(float*, int* err, const Instr* ip, float*, float, float, float) {
    *err = ip->n;
}

#define CASE(name)                                                                                 \
    case Op::name:                                                                                 \
        return name<Last>

template <bool Last> constexpr Handler HandlerOf(Op op) {
    switch (op) {
        // clang-format off
        CASE(PushX); CASE(PushY); CASE(PushConst);
        CASE(Add); CASE(Sub); CASE(Mul); CASE(Div); CASE(Pow);
        CASE(AddX); CASE(SubX); CASE(MulX); CASE(DivX); CASE(PowX);
        CASE(AddY); CASE(SubY); CASE(MulY); CASE(DivY); CASE(PowY);
        CASE(AddC); CASE(SubC); CASE(MulC); CASE(DivC); CASE(PowC);
        CASE(PowInt); CASE(PowInt2); CASE(PowInt3);
        CASE(Neg); CASE(Sin); CASE(Cos); CASE(Tan); CASE(ArcTan); CASE(Ln); CASE(Log); CASE(Exp);
        CASE(Sqrt); CASE(Sqr); CASE(Abs); CASE(Frac); CASE(Round); CASE(Trunc);
        CASE(PushXAddC); CASE(PushXSubC); CASE(PushXMulC); CASE(PushXDivC); CASE(PushCSubX);
        CASE(PushCDivX); CASE(PushXPowInt); CASE(PushXPowInt2); CASE(PushXPowInt3);
        CASE(PushXMulX);
        CASE(PushXNeg); CASE(PushXSin); CASE(PushXCos); CASE(PushXTan); CASE(PushXArcTan);
        CASE(PushXLn); CASE(PushXLog); CASE(PushXExp); CASE(PushXSqrt); CASE(PushXSqr);
        CASE(PushXAbs); CASE(PushXFrac); CASE(PushXRound); CASE(PushXTrunc);
        CASE(Fail);
        // clang-format on
    case Op::End:
        // Reached only after the last instruction, whose own form stores the result.
        return End<true>;
    }
    return Fail<Last>;
}

#undef CASE

// Every Op, then every Op as the last before End.
constexpr std::array<Handler, 2 * OpCount> MakeHandlers() {
    std::array<Handler, 2 * OpCount> handlers{};
    for (int i = 0; i < OpCount; ++i) {
        handlers[static_cast<std::size_t>(i)] = HandlerOf<false>(static_cast<Op>(i));
        handlers[static_cast<std::size_t>(OpCount + i)] = HandlerOf<true>(static_cast<Op>(i));
    }
    return handlers;
}

constexpr std::array<Handler, 2 * OpCount> Handlers = MakeHandlers();

#undef FUNCTION
#undef TRY_OR_CALL
#undef WINDOWED
#undef RESULT_OR_CALL
#undef PLAIN_OR_CALL
#undef CALL
#undef PUSH
#undef NEXT
#undef HANDLER
#undef STATE

} // namespace

void FailHandler(float* result, int* err, const Instr* ip, float* sp, float x, float y, float top) {
    Fail<false>(result, err, ip, sp, x, y, top);
}

void EvaluateExpression(float x, float y, float& result, int& err) {
    const Instr* ip = CompiledProgram.code.data();
    ip->handler(&result, &err, ip, Stack, x, y, 0.0f);
}

void LinkHandlers(Program& program) {
    for (int i = 0; i < program.length; ++i) {
        Instr& in = program.code[static_cast<std::size_t>(i)];
        const bool last =
            i + 1 < program.length && program.code[static_cast<std::size_t>(i + 1)].op == Op::End;
        in.handler =
            Handlers[static_cast<std::size_t>(static_cast<int>(in.op) + (last ? OpCount : 0))];
    }
}

} // namespace expr
