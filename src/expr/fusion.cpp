// Fused instructions and guard windows. A window is a range of the bits of abs(v) (ordered as
// the magnitudes), derived from the fast-path conditions of arith.h with the constant known.
#include "expr/fusion.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "expr/arith.h"

namespace expr {

namespace {

// The smallest magnitude whose exponent field is f.
constexpr std::uint32_t FieldStart(int f) { return static_cast<std::uint32_t>(f) << 23; }

// The magnitudes from low up to (not including) end; none when end <= low.
void SetWindow(Instr& in, std::uint32_t low, std::uint32_t end) {
    in.low = low;
    in.span = end > low ? end - low : 0;
}

// v * k: both non-zero and finite, and fv + fk <= 374 (TimesEdge).
void TimesWindow(Instr& in, float k) {
    const int fk = detail::ExponentField(k);
    if (k != 0.0f && fk < 255) {
        SetWindow(in, 1, FieldStart(std::min(254, 374 - fk) + 1));
    }
}

// v / k: v non-zero and finite, k normal, and fv - fk <= 121 (DivideEdge).
void DivideWindow(Instr& in, float k) {
    const int fk = detail::ExponentField(k);
    if (fk > 0 && fk < 255) {
        SetWindow(in, 1, FieldStart(std::min(254, 121 + fk) + 1));
    }
}

// k / v: k non-zero and finite, v normal, and fk - fv <= 121 (DivideEdge).
void DividedByWindow(Instr& in, float k) {
    const int fk = detail::ExponentField(k);
    if (k != 0.0f && fk < 255) {
        SetWindow(in, FieldStart(std::max(1, fk - 121)), FieldStart(255));
    }
}

// v ^ n: v normal and abs(n) * (abs(e) + 1) <= 128 for its exponent e (PowerIntNonZero).
void PowerWindow(Instr& in, int n) {
    const int absN = n < 0 ? -n : n;
    if (absN == 0) {
        SetWindow(in, FieldStart(1), FieldStart(255));
        return;
    }
    const int e = 128 / absN - 1;
    SetWindow(in, FieldStart(std::max(1, 127 - e)), FieldStart(std::min(254, 127 + e) + 1));
}

// v * v: 2 fv <= 374, zero included (v * v is +0 as TimesEdge gives it).
void SquareWindow(Instr& in) { SetWindow(in, 0, FieldStart(188)); }

static_assert(static_cast<int>(Op::PushXTrunc) - static_cast<int>(Op::PushXNeg) ==
                  static_cast<int>(Op::Trunc) - static_cast<int>(Op::Neg),
              "a function of X pushed for each function");

Op PowerOp(int n, Op general, Op square, Op cube) {
    return n == 2 ? square : n == 3 ? cube : general;
}

// The instruction for `first` followed by `second`, or Op::End when the pair does not fuse.
Op FusedOp(Op first, Op second) {
    if (first == Op::PushX) {
        switch (second) {
        case Op::AddC:
            return Op::PushXAddC;
        case Op::SubC:
            return Op::PushXSubC;
        case Op::MulC:
            return Op::PushXMulC;
        case Op::DivC:
            return Op::PushXDivC;
        case Op::PowInt:
            return Op::PushXPowInt;
        case Op::MulX:
            return Op::PushXMulX;
        default:
            if (second >= Op::Neg && second <= Op::Trunc) {
                return static_cast<Op>(static_cast<int>(Op::PushXNeg) +
                                       (static_cast<int>(second) - static_cast<int>(Op::Neg)));
            }
            return Op::End;
        }
    }
    if (first == Op::PushConst) {
        // k + X and k * X are X + k and X * k, bit for bit and guard for guard.
        switch (second) {
        case Op::AddX:
            return Op::PushXAddC;
        case Op::SubX:
            return Op::PushCSubX;
        case Op::MulX:
            return Op::PushXMulC;
        case Op::DivX:
            return Op::PushCDivX;
        default:
            return Op::End;
        }
    }
    return Op::End;
}

// Sets the window of an instruction's guarded operand, and picks the square and cube forms.
void SetGuard(Instr& in) {
    switch (in.op) {
    case Op::MulC:
    case Op::PushXMulC:
        TimesWindow(in, in.k);
        break;
    case Op::DivC:
    case Op::PushXDivC:
        DivideWindow(in, in.k);
        break;
    case Op::PushCDivX:
        DividedByWindow(in, in.k);
        break;
    case Op::PowInt:
        in.op = PowerOp(in.n, Op::PowInt, Op::PowInt2, Op::PowInt3);
        PowerWindow(in, in.n);
        break;
    case Op::PushXPowInt:
        in.op = PowerOp(in.n, Op::PushXPowInt, Op::PushXPowInt2, Op::PushXPowInt3);
        PowerWindow(in, in.n);
        break;
    case Op::PushXMulX:
        SquareWindow(in);
        break;
    default:
        break;
    }
}

} // namespace

void FuseInstructions(Program& program) {
    int out = 0;
    for (int i = 0; i < program.length; ++i) {
        Instr in = program.code[static_cast<std::size_t>(i)];
        if (i + 1 < program.length) {
            const Instr& next = program.code[static_cast<std::size_t>(i + 1)];
            const Op fused = FusedOp(in.op, next.op);
            if (fused != Op::End) {
                // The constant is the pushed one or the second instruction's.
                const float k = in.op == Op::PushConst ? in.k : next.k;
                in = next;
                in.op = fused;
                in.k = k;
                ++i;
            }
        }
        SetGuard(in);
        program.code[static_cast<std::size_t>(out++)] = in;
    }
    program.length = out;
}

} // namespace expr
