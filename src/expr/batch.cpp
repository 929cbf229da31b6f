// Runs the compiled program over a block of points side by side: each instruction is decoded
// once a block, and its plain path is one loop over the block that the compiler vectorises.
// Every instruction takes the same plain path and the same guarded fallback as in the
// one-point evaluator, so every point gets the same single and the same error.
#include "expr/batch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "expr/arith.h"
#include "expr/program.h"
#include "expr/trig.h"

namespace expr {

namespace {

constexpr int Lanes = 64; // points side by side
constexpr int Grain = 4;  // a short block is widened to a multiple of this by its last point
static_assert(Lanes % Grain == 0 && Grain % 2 == 0, "blocks of an even width");

// The value stack, a block per entry, and the block's points: Width lanes, X of each (the
// caller's, or Tail for a short last block). Errors holds each point's first error (0: none),
// cleared when the first one fails: while Failed is false no point has.
alignas(64) float Values[MaxTokens + 1][Lanes];
int Width;
const float* X;
alignas(64) float Tail[Lanes];
int Errors[Lanes];
bool Failed;

void Fails(int lane, int err) {
    if (!Failed) {
        std::fill(std::begin(Errors), std::end(Errors), 0);
        Failed = true;
    }
    if (Errors[lane] == 0) {
        Errors[lane] = err;
    }
}

// A block of operands: lanes of their own, or one value for every lane.
struct Each {
    const float* v;
    float operator[](int i) const { return v[i]; }
};
struct Same {
    float v;
    float operator[](int) const { return v; }
};

// The guarded operation for a lane whose plain value is not known to pass: its value, or its
// error for a point that has none yet.
template <class Guarded> void Mend(int lane, float& out, Guarded guarded) {
    if (Failed && Errors[lane] != 0) {
        return;
    }
    const Outcome r = guarded(lane);
    if (r.err != 0) {
        Fails(lane, r.err);
    } else {
        out = r.value;
    }
}

template <class Plain> void Plainly(float* dest, Plain plain) {
    for (int i = 0, width = Width; i < width; ++i) {
        dest[i] = plain(i);
    }
}

// dest := plain where passes(lane, plain value) holds, else the guarded operation. The plain
// values go to a block of their own first, as dest may be an operand.
template <class Plain, class Passes, class Guarded>
void Checked(float* dest, Plain plain, Passes passes, Guarded guarded) {
    alignas(64) float out[Lanes];
    unsigned failing = 0;
    for (int i = 0, width = Width; i < width; ++i) {
        out[i] = plain(i);
        failing |= passes(i, out[i]) ? 0u : 1u;
    }
    if (failing != 0) {
        for (int i = 0, width = Width; i < width; ++i) {
            if (!passes(i, out[i])) {
                Mend(i, out[i], guarded);
            }
        }
    }
    std::copy(out, out + Width, dest);
}

// A product or quotient kept where it shows it passed the guard.
template <class Plain, class Guarded>
void ResultChecked(float* dest, Plain plain, Guarded guarded) {
    Checked(
        dest, plain, [](int, float p) { return detail::PlainResult(p); }, guarded);
}

// Plain inside the instruction's window for the operand.
template <class Operand, class Plain, class Guarded>
void Windowed(float* dest, Operand operand, const Instr& in, Plain plain, Guarded guarded) {
    Checked(
        dest, plain,
        [operand, &in](int i, float) { return detail::Magnitude(operand[i]) - in.low < in.span; },
        guarded);
}

template <class Guarded> void Called(float* dest, Guarded guarded) {
    for (int i = 0, width = Width; i < width; ++i) {
        Mend(i, dest[i], guarded);
    }
}

template <Outcome (*Operation)(float)>
[[gnu::noinline]] void MendBy(int lane, float* dest, float a) {
    Mend(lane, dest[lane], [a](int) { return Operation(a); });
}

// The polynomial's single, or the routine for the arguments it leaves (out of the loop, which
// stays free of calls).
template <bool (*Attempt)(float, float&), Outcome (*Rest)(float)>
void Attempted(float* dest, const float* src) {
    for (int i = 0, width = Width; i < width; ++i) {
        float out;
        const float a = src[i];
        if (Attempt(a, out)) {
            dest[i] = out;
        } else {
            MendBy<Rest>(i, dest, a);
        }
    }
}

// trig::TrySine (shift 0) or trig::TryCosine (shift 1), two lanes at a time (the width is
// even), else the routine for the arguments they leave.
template <unsigned Shift, Outcome (*Rest)(float)> void Sinusoid(float* dest, const float* src) {
    for (int i = 0, width = Width; i < width; i += 2) {
        double s[2];
        trig::detail::ShiftedSines(src[i], src[i + 1], Shift, s[0], s[1]);
        for (int lane = i; lane < i + 2; ++lane) {
            float out;
            const float a = src[lane];
            if (detail::Magnitude(a) < trig::detail::ReducibleBelow &&
                trig::detail::RoundsClearlyNormal(s[lane - i], out)) {
                dest[lane] = out;
            } else {
                MendBy<Rest>(lane, dest, a);
            }
        }
    }
}

// a := a op b for op one of Add, Sub, Mul, Div, Pow.
template <class Right> void Arithmetic(Op op, float* a, Right b) {
    switch (op) {
    case Op::Add:
        return Plainly(a, [a, b](int i) { return a[i] + b[i]; });
    case Op::Sub:
        return Plainly(a, [a, b](int i) { return a[i] - b[i]; });
    case Op::Mul:
        return ResultChecked(
            a, [a, b](int i) { return a[i] * b[i]; },
            [a, b](int i) { return TimesEdge(a[i], b[i]); });
    case Op::Div:
        return ResultChecked(
            a, [a, b](int i) { return a[i] / b[i]; },
            [a, b](int i) { return DivideEdge(a[i], b[i]); });
    default:
        return Called(a, [a, b](int i) { return Power(a[i], b[i]); });
    }
}

// dest := src ^ n for op one of PowInt, PowInt2, PowInt3.
void IntegerPower(Op op, float* dest, const float* src, const Instr& in) {
    switch (op) {
    case Op::PowInt:
        return Windowed(
            dest, Each{src}, in, [src, &in](int i) { return IntPowerOf(src[i], in.n); },
            [src, &in](int i) { return PowerIntOf(src[i], in.k); });
    case Op::PowInt2:
        return Windowed(
            dest, Each{src}, in, [src](int i) { return src[i] * src[i]; },
            [src](int i) { return PowerIntOf(src[i], 2.0f); });
    default:
        return Windowed(
            dest, Each{src}, in, [src](int i) { return src[i] * (src[i] * src[i]); },
            [src](int i) { return PowerIntOf(src[i], 3.0f); });
    }
}

template <Outcome (*Operation)(float)> void CallOn(float* dest, const float* src) {
    Called(dest, [src](int i) { return Operation(src[i]); });
}

// dest := f(src) for f one of Neg .. Trunc.
void Function(Op f, float* dest, const float* src) {
    switch (f) {
    case Op::Neg:
        return Plainly(dest, [src](int i) { return -src[i]; });
    case Op::Abs:
        return Plainly(dest, [src](int i) { return std::fabs(src[i]); });
    case Op::Frac:
        return Plainly(dest, [src](int i) { return FracPart(src[i]); });
    case Op::Sin:
        return Sinusoid<0, trig::SineRest>(dest, src);
    case Op::Cos:
        return Sinusoid<1, trig::CosineRest>(dest, src);
    case Op::ArcTan:
        return Attempted<trig::TryArcTangent, trig::ArcTangentRest>(dest, src);
    case Op::Tan:
        return CallOn<Tangent>(dest, src);
    case Op::Ln:
        return CallOn<NaturalLog>(dest, src);
    case Op::Log:
        return CallOn<CommonLog>(dest, src);
    case Op::Exp:
        return CallOn<Exponential>(dest, src);
    case Op::Sqrt:
        return CallOn<SquareRoot>(dest, src);
    case Op::Sqr:
        return CallOn<Square>(dest, src);
    case Op::Round:
        return CallOn<RoundHalfEven>(dest, src);
    default:
        return CallOn<Truncate>(dest, src);
    }
}

// The op of a family's member: first is the family's first op, base the first of the family it
// stands for (the families keep the same order).
Op Like(Op op, Op first, Op base) {
    return static_cast<Op>(static_cast<int>(base) + static_cast<int>(op) - static_cast<int>(first));
}

bool Between(Op op, Op first, Op last) { return op >= first && op <= last; }

// Runs the instruction over the block with depth values on the stack; false at End or Fail.
bool Step(const Instr& in, int& depth, float y) {
    const Op op = in.op;
    float* top = Values[depth > 0 ? depth - 1 : 0];
    float* pushed = Values[depth];
    if (Between(op, Op::Add, Op::Pow)) {
        --depth;
        Arithmetic(op, Values[depth - 1], Each{top});
    } else if (Between(op, Op::AddX, Op::PowX)) {
        Arithmetic(Like(op, Op::AddX, Op::Add), top, Each{X});
    } else if (Between(op, Op::AddY, Op::PowY)) {
        Arithmetic(Like(op, Op::AddY, Op::Add), top, Same{y});
    } else if (op == Op::MulC) {
        Windowed(
            top, Each{top}, in, [top, &in](int i) { return top[i] * in.k; },
            [top, &in](int i) { return TimesEdge(top[i], in.k); });
    } else if (op == Op::DivC) {
        Windowed(
            top, Each{top}, in, [top, &in](int i) { return top[i] / in.k; },
            [top, &in](int i) { return DivideEdge(top[i], in.k); });
    } else if (Between(op, Op::AddC, Op::PowC)) {
        Arithmetic(Like(op, Op::AddC, Op::Add), top, Same{in.k});
    } else if (Between(op, Op::PowInt, Op::PowInt3)) {
        IntegerPower(op, top, top, in);
    } else if (Between(op, Op::Neg, Op::Trunc)) {
        Function(op, top, top);
    } else if (Between(op, Op::PushXNeg, Op::PushXTrunc)) {
        Function(Like(op, Op::PushXNeg, Op::Neg), pushed, X);
        ++depth;
    } else if (Between(op, Op::PushXPowInt, Op::PushXPowInt3)) {
        IntegerPower(Like(op, Op::PushXPowInt, Op::PowInt), pushed, X, in);
        ++depth;
    } else if (op == Op::End) {
        return false;
    } else if (op == Op::Fail) {
        for (int i = 0, width = Width; i < width; ++i) {
            Fails(i, in.n);
        }
        return false;
    } else {
        const float k = in.k;
        switch (op) {
        case Op::PushX:
            Plainly(pushed, [](int i) { return X[i]; });
            break;
        case Op::PushY:
            Plainly(pushed, [y](int) { return y; });
            break;
        case Op::PushConst:
            Plainly(pushed, [k](int) { return k; });
            break;
        case Op::PushXAddC:
            Plainly(pushed, [k](int i) { return X[i] + k; });
            break;
        case Op::PushXSubC:
            Plainly(pushed, [k](int i) { return X[i] - k; });
            break;
        case Op::PushCSubX:
            Plainly(pushed, [k](int i) { return k - X[i]; });
            break;
        case Op::PushXMulC:
            Windowed(
                pushed, Each{X}, in, [k](int i) { return X[i] * k; },
                [k](int i) { return TimesEdge(X[i], k); });
            break;
        case Op::PushXDivC:
            Windowed(
                pushed, Each{X}, in, [k](int i) { return X[i] / k; },
                [k](int i) { return DivideEdge(X[i], k); });
            break;
        case Op::PushCDivX:
            Windowed(
                pushed, Each{X}, in, [k](int i) { return k / X[i]; },
                [k](int i) { return DivideEdge(k, X[i]); });
            break;
        default: // PushXMulX
            Windowed(
                pushed, Each{X}, in, [](int i) { return X[i] * X[i]; },
                [](int i) { return TimesEdge(X[i], X[i]); });
            break;
        }
        ++depth;
    }
    return true;
}

} // namespace

void EvaluateExpressions(const float* xs, int count, float y, float* results, int* errs) {
    for (int first = 0; first < count; first += Lanes) {
        const int n = std::min(Lanes, count - first);
        X = xs + first;
        Width = n;
        if (n < Lanes) {
            Width = (n + Grain - 1) / Grain * Grain;
            for (int i = 0, width = Width; i < width; ++i) {
                Tail[i] = X[std::min(i, n - 1)];
            }
            X = Tail;
        }
        Failed = false;
        int depth = 0;
        for (const Instr* ip = CompiledProgram.code.data(); Step(*ip, depth, y); ++ip) {
        }
        const float* top = Values[depth > 0 ? depth - 1 : 0];
        if (!Failed) {
            std::copy(top, top + n, results + first);
            std::fill(errs + first, errs + first + n, 0);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            errs[first + i] = Errors[i];
            if (Errors[i] == 0) {
                results[first + i] = top[i];
            }
        }
    }
}

} // namespace expr
