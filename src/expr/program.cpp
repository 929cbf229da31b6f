// Compile-time run of the operator-precedence algorithm over token kinds instead of values:
// the operators come out in exactly the order in which evaluation applies them.
#include "expr/program.h"

#include <cassert>

#include "expr/arith.h"
#include "expr/errors.h"

namespace expr {

Program CompiledProgram;

namespace {

// A value-stack entry while building: a constant not yet pushed, or a value computed at run time.
// Constants still pending always lie above every run-time entry.
struct Slot {
    bool known = false;
    float value = 0.0f;
};

struct Builder {
    std::array<unsigned char, MaxTokens> ops{};
    int opCount = 0;
    std::array<Slot, MaxTokens> slots{};
    int slotCount = 0;
    bool ok = true;
    bool failed = false; // a Fail instruction ends the program
};

void Emit(Builder& b, Op op, float k = 0.0f, int n = 0) {
    Program& p = CompiledProgram;
    if (p.length >= MaxInstrs) {
        b.ok = false;
        return;
    }
    p.code[static_cast<std::size_t>(p.length++)] = Instr{op, static_cast<std::int16_t>(n), k};
}

bool LastIs(Op op) {
    const Program& p = CompiledProgram;
    return p.length > 0 && p.code[static_cast<std::size_t>(p.length - 1)].op == op;
}

// Pushes the pending constants among the lowest `count` entries.
void Flush(Builder& b, int count) {
    for (int i = 0; i < count; ++i) {
        Slot& s = b.slots[static_cast<std::size_t>(i)];
        if (s.known) {
            Emit(b, Op::PushConst, s.value);
            s.known = false;
        }
    }
}

Outcome ComputeUnary(unsigned char op, float a) {
    switch (op) {
    case UnaryPlus:
        return {a, 0};
    case UnaryMinus:
        return {-a, 0};
    case SinCode:
        return Sine(a);
    case CosCode:
        return Cosine(a);
    case TanCode:
        return Tangent(a);
    case ArcTanCode:
        return ArcTangent(a);
    case LnCode:
        return NaturalLog(a);
    case LogCode:
        return CommonLog(a);
    case ExpCode:
        return Exponential(a);
    case SqrtCode:
        return SquareRoot(a);
    case SqrCode:
        return Square(a);
    case AbsCode:
        return {std::fabs(a), 0};
    case FracCode:
        return {FracPart(a), 0};
    case RoundCode:
        return RoundHalfEven(a);
    case TruncCode:
        return Truncate(a);
    default:
        assert(false);
        return {0.0f, WrongSyntax};
    }
}

Outcome ComputeBinary(unsigned char op, float a, float b) {
    switch (op) {
    case '+':
        return {a + b, 0};
    case '-':
        return {a - b, 0};
    case '*':
        return Times(a, b);
    case '/':
        return Divide(a, b);
    default:
        return Power(a, b);
    }
}

Op UnaryInstr(unsigned char op) {
    switch (op) {
    case UnaryMinus:
        return Op::Neg;
    case SinCode:
        return Op::Sin;
    case CosCode:
        return Op::Cos;
    case TanCode:
        return Op::Tan;
    case ArcTanCode:
        return Op::ArcTan;
    case LnCode:
        return Op::Ln;
    case LogCode:
        return Op::Log;
    case ExpCode:
        return Op::Exp;
    case SqrtCode:
        return Op::Sqrt;
    case SqrCode:
        return Op::Sqr;
    case AbsCode:
        return Op::Abs;
    case FracCode:
        return Op::Frac;
    case RoundCode:
        return Op::Round;
    default:
        return Op::Trunc;
    }
}

// The instruction for a binary operator in one of its five forms, in the order of Op.
Op BinaryInstr(unsigned char op, int form) {
    int index = 0;
    switch (op) {
    case '+':
        index = 0;
        break;
    case '-':
        index = 1;
        break;
    case '*':
        index = 2;
        break;
    case '/':
        index = 3;
        break;
    default:
        index = 4;
        break;
    }
    return static_cast<Op>(static_cast<int>(Op::Add) + form * 5 + index);
}

constexpr int StackForm = 0;
constexpr int XForm = 1;
constexpr int YForm = 2;
constexpr int ConstForm = 3;

void EmitWithConstant(Builder& b, unsigned char op, float k) {
    if (op == '^' && IsIntegerExponent(k)) {
        Emit(b, Op::PowIntC, k, static_cast<int>(k));
    } else {
        Emit(b, BinaryInstr(op, ConstForm), k);
    }
}

void ApplyUnary(Builder& b, unsigned char op) {
    if (b.slotCount < 1) {
        b.ok = false;
        return;
    }
    Slot& a = b.slots[static_cast<std::size_t>(b.slotCount - 1)];
    if (a.known) {
        const Outcome r = ComputeUnary(op, a.value);
        if (r.err == 0) {
            a.value = r.value;
            return;
        }
        // Fails at every evaluation: keep it, so the error comes in its turn.
        Flush(b, b.slotCount);
    }
    if (op != UnaryPlus) {
        Emit(b, UnaryInstr(op));
    }
}

void ApplyBinary(Builder& b, unsigned char op) {
    if (b.slotCount < 2) {
        b.ok = false;
        return;
    }
    Slot& left = b.slots[static_cast<std::size_t>(b.slotCount - 2)];
    const Slot right = b.slots[static_cast<std::size_t>(b.slotCount - 1)];
    --b.slotCount;
    if (left.known && right.known) {
        const Outcome r = ComputeBinary(op, left.value, right.value);
        if (r.err == 0) {
            left.value = r.value;
            return;
        }
        Flush(b, b.slotCount);
        EmitWithConstant(b, op, right.value);
    } else if (right.known) {
        assert(!left.known);
        EmitWithConstant(b, op, right.value);
    } else if (LastIs(Op::PushX) || LastIs(Op::PushY)) {
        const bool isX = LastIs(Op::PushX);
        --CompiledProgram.length;
        Emit(b, BinaryInstr(op, isX ? XForm : YForm));
    } else {
        Emit(b, BinaryInstr(op, StackForm));
    }
    left.known = false;
}

bool IsBinary(unsigned char op) {
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '^';
}

// ApplyOperator: pops the top operator and applies it to the value stack.
void ApplyOperator(Builder& b) {
    if (b.opCount <= 1) {
        b.ok = false;
        return;
    }
    const unsigned char op = b.ops[static_cast<std::size_t>(--b.opCount)];
    if (IsBinary(op)) {
        ApplyBinary(b, op);
    } else if (op == UnaryPlus || op == UnaryMinus || IsFunctionCode(op)) {
        ApplyUnary(b, op);
    } else {
        b.ok = false;
    }
}

unsigned char TopOperator(const Builder& b) {
    return b.ops[static_cast<std::size_t>(b.opCount - 1)];
}

void PushOperator(Builder& b, unsigned char op) {
    if (b.opCount == MaxTokens) {
        Emit(b, Op::Fail, 0.0f, OperatorStackFull);
        b.failed = true;
        return;
    }
    b.ops[static_cast<std::size_t>(b.opCount++)] = op;
}

void PushValue(Builder& b, Slot s) {
    if (b.slotCount == MaxTokens) {
        Emit(b, Op::Fail, 0.0f, ValueStackFull);
        b.failed = true;
        return;
    }
    b.slots[static_cast<std::size_t>(b.slotCount++)] = s;
}

void PushVariable(Builder& b, Op op) {
    if (b.slotCount == MaxTokens) {
        PushValue(b, Slot{});
        return;
    }
    Flush(b, b.slotCount);
    Emit(b, op);
    PushValue(b, Slot{});
}

} // namespace

int Priority(unsigned char code) {
    switch (code) {
    case '(':
        return 1;
    case '+':
    case '-':
        return 2;
    case '*':
    case '/':
        return 3;
    case UnaryMinus:
    case UnaryPlus:
        return 4;
    case '^':
        return 5;
    default:
        return IsFunctionCode(code) ? 6 : 0;
    }
}

void DiscardProgram() {
    CompiledProgram.code[0] = Instr{};
    CompiledProgram.length = 0;
}

bool BuildProgram() {
    DiscardProgram();
    Builder b;
    b.ops[0] = '$';
    b.opCount = 1;
    bool ended = false;
    for (int i = 0; i < TokenCode.length && b.ok && !b.failed && !ended; ++i) {
        const unsigned char c = TokenCode.codes[static_cast<std::size_t>(i)];
        if (c >= FirstLiteralCode) {
            PushValue(b, Slot{true, ConstantTable[static_cast<std::size_t>(c - FirstLiteralCode)]});
        } else if (c == 'X') {
            PushVariable(b, Op::PushX);
        } else if (c == 'Y') {
            PushVariable(b, Op::PushY);
        } else if (c == PiCode) {
            PushValue(b, Slot{true, PiValue});
        } else if (c == '(') {
            PushOperator(b, c);
        } else if (IsFunctionCode(c) || c == UnaryPlus || c == UnaryMinus || IsBinary(c)) {
            while (b.ok && Priority(TopOperator(b)) >= Priority(c)) {
                ApplyOperator(b);
            }
            PushOperator(b, c);
        } else if (c == ')') {
            while (b.ok && TopOperator(b) != '(') {
                ApplyOperator(b);
            }
            if (b.ok) {
                --b.opCount;
            }
        } else if (c == EndMark) {
            ended = true;
        } else {
            b.ok = false;
        }
    }
    if (!b.failed) {
        b.ok = b.ok && ended;
        while (b.ok && TopOperator(b) != '$') {
            ApplyOperator(b);
        }
        b.ok = b.ok && b.slotCount == 1;
        Flush(b, b.slotCount);
        Emit(b, Op::End);
    }
    if (!b.ok) {
        DiscardProgram();
        return false;
    }
    return true;
}

} // namespace expr
