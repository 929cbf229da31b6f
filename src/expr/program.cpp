// Compile-time run of the operator-precedence algorithm over token kinds instead of values:
// the operators come out in exactly the order in which evaluation applies them.
#include "expr/program.h"

#include <cassert>
#include <iterator>

#include "expr/arith.h"
#include "expr/errors.h"
#include "expr/evaluator.h"
#include "expr/fusion.h"

namespace expr {

// BuildProgram walks TokenCode once with two stacks, operators and value slots, and ApplyOperator
// appends instructions to this global as it pops operators. Constants stay in their slots, not yet
// emitted, so that operations on literals alone can be computed at once; Flush writes them out
// when a run-time value must go above them. The finished code then passes through FuseInstructions
// and LinkHandlers. Malformed tokens clear ok and discard the program, while a full stack ends it
// with a Fail instruction, which still counts as a successful build.
Program CompiledProgram;

namespace {

// A value-stack entry while building: a constant not yet pushed, or a value computed at run time.
// Constants still pending always lie above every run-time entry.
struct Slot {
    // While set, value holds the constant; Flush clears it once the push is emitted, and the slot
    // then only marks a place on the run-time stack.
    bool known = false;
    float value = 0.0f;
};

// ok false means that the program will be discarded; failed means that it is complete as it
// stands. The bottom of ops is the '$' mark, so an opCount of 1 means that no operator is waiting.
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
    // The entry may still hold an earlier program's instruction, or a push that ApplyBinary took
    // back, so it is reset before its fields are set.
    Instr& in = p.code[static_cast<std::size_t>(p.length++)];
    in = Instr{};
    in.op = op;
    in.n = static_cast<std::int16_t>(n);
    in.k = k;
}

bool LastIs(Op op) {
    const Program& p = CompiledProgram;
    return p.length > 0 && p.code[static_cast<std::size_t>(p.length - 1)].op == op;
}

// Pushes the pending constants among the lowest `count` entries.
void Flush(Builder& b, int count) {
    // Goes from the bottom up, so the constants reach the run-time stack in the order of their
    // slots. The slots stay in use: only their known marks change.
    for (int i = 0; i < count; ++i) {
        Slot& s = b.slots[static_cast<std::size_t>(i)];
        if (s.known) {
            Emit(b, Op::PushConst, s.value);
            s.known = false;
        }
    }
}

// How an instruction takes its operands: a function or sign applied to the top, or a binary
// operator whose right operand is the top of the stack, X, Y, the constant k or the integer n.
enum class Form : std::uint8_t { None, Unary, Stack, X, Y, Const, IntConst };

// These five report error 0 whatever the result, so folding with them goes through even when a sum
// overflows to INF.
Outcome Plus(float a, float b) { return {a + b, 0}; }
Outcome Minus(float a, float b) { return {a - b, 0}; }
Outcome Negate(float a) { return {-a, 0}; }
Outcome Absolute(float a) { return {std::fabs(a), 0}; }
Outcome Fraction(float a) { return {FracPart(a), 0}; }

// What the compiler knows of an instruction: the token it applies, its form, and what it
// computes, for folding sub-formulas of literals alone (none for the fused instructions).
struct OpInfo {
    Op op;
    unsigned char code = 0;
    Form form = Form::None;
    Outcome (*unary)(float) = nullptr;
    Outcome (*binary)(float, float) = nullptr;
};

// One entry an instruction, in the order of Op.
constexpr OpInfo OpTable[] = {
    {Op::PushX},
    {Op::PushY},
    {Op::PushConst},
    {Op::Add, '+', Form::Stack, nullptr, Plus},
    {Op::Sub, '-', Form::Stack, nullptr, Minus},
    {Op::Mul, '*', Form::Stack, nullptr, Times},
    {Op::Div, '/', Form::Stack, nullptr, Divide},
    {Op::Pow, '^', Form::Stack, nullptr, Power},
    {Op::AddX, '+', Form::X, nullptr, Plus},
    {Op::SubX, '-', Form::X, nullptr, Minus},
    {Op::MulX, '*', Form::X, nullptr, Times},
    {Op::DivX, '/', Form::X, nullptr, Divide},
    {Op::PowX, '^', Form::X, nullptr, Power},
    {Op::AddY, '+', Form::Y, nullptr, Plus},
    {Op::SubY, '-', Form::Y, nullptr, Minus},
    {Op::MulY, '*', Form::Y, nullptr, Times},
    {Op::DivY, '/', Form::Y, nullptr, Divide},
    {Op::PowY, '^', Form::Y, nullptr, Power},
    {Op::AddC, '+', Form::Const, nullptr, Plus},
    {Op::SubC, '-', Form::Const, nullptr, Minus},
    {Op::MulC, '*', Form::Const, nullptr, Times},
    {Op::DivC, '/', Form::Const, nullptr, Divide},
    {Op::PowC, '^', Form::Const, nullptr, Power},
    {Op::PowInt, '^', Form::IntConst},
    {Op::PowInt2},
    {Op::PowInt3},
    {Op::Neg, UnaryMinus, Form::Unary, Negate},
    {Op::Sin, SinCode, Form::Unary, Sine},
    {Op::Cos, CosCode, Form::Unary, Cosine},
    {Op::Tan, TanCode, Form::Unary, Tangent},
    {Op::ArcTan, ArcTanCode, Form::Unary, ArcTangent},
    {Op::Ln, LnCode, Form::Unary, NaturalLog},
    {Op::Log, LogCode, Form::Unary, CommonLog},
    {Op::Exp, ExpCode, Form::Unary, Exponential},
    {Op::Sqrt, SqrtCode, Form::Unary, SquareRoot},
    {Op::Sqr, SqrCode, Form::Unary, Square},
    {Op::Abs, AbsCode, Form::Unary, Absolute},
    {Op::Frac, FracCode, Form::Unary, Fraction},
    {Op::Round, RoundCode, Form::Unary, RoundHalfEven},
    {Op::Trunc, TruncCode, Form::Unary, Truncate},
    {Op::PushXAddC},
    {Op::PushXSubC},
    {Op::PushXMulC},
    {Op::PushXDivC},
    {Op::PushCSubX},
    {Op::PushCDivX},
    {Op::PushXPowInt},
    {Op::PushXPowInt2},
    {Op::PushXPowInt3},
    {Op::PushXMulX},
    {Op::PushXNeg},
    {Op::PushXSin},
    {Op::PushXCos},
    {Op::PushXTan},
    {Op::PushXArcTan},
    {Op::PushXLn},
    {Op::PushXLog},
    {Op::PushXExp},
    {Op::PushXSqrt},
    {Op::PushXSqr},
    {Op::PushXAbs},
    {Op::PushXFrac},
    {Op::PushXRound},
    {Op::PushXTrunc},
    {Op::Fail},
    {Op::End},
};

// Lets an Op serve directly as an index into OpTable, as the fallback of InfoOf does.
constexpr bool InOrderOfOp() {
    for (std::size_t i = 0; i < std::size(OpTable); ++i) {
        if (static_cast<std::size_t>(OpTable[i].op) != i) {
            return false;
        }
    }
    return true;
}
static_assert(std::size(OpTable) == static_cast<std::size_t>(Op::End) + 1 && InOrderOfOp(),
              "OpTable has one entry for each Op, in the order of Op");

// The entry of the instruction that applies token code in the given form.
const OpInfo& InfoOf(unsigned char code, Form form) {
    // Both fields are needed to tell entries apart: '-' alone matches SubC, SubX, SubY and Sub.
    // Unary minus has its own code, M, and its own entry.
    for (const OpInfo& info : OpTable) {
        if (info.code == code && info.form == form) {
            return info;
        }
    }
    assert(false);
    return OpTable[static_cast<std::size_t>(Op::Fail)];
}

// The right operand travels inside the instruction and is never pushed: X-2 becomes PushX, SubC
// with k = 2, and X^3, if 3 passes IsIntegerExponent, PushX, PowInt with n = 3.
void EmitWithConstant(Builder& b, unsigned char op, float k) {
    if (op == '^' && IsIntegerExponent(k)) {
        Emit(b, Op::PowInt, k, static_cast<int>(k));
    } else {
        Emit(b, InfoOf(op, Form::Const).op, k);
    }
}

void ApplyUnary(Builder& b, unsigned char op) {
    if (b.slotCount < 1) {
        b.ok = false;
        return;
    }
    if (op == UnaryPlus) {
        return; // the value as it stands
    }
    const OpInfo& info = InfoOf(op, Form::Unary);
    Slot& a = b.slots[static_cast<std::size_t>(b.slotCount - 1)];
    if (a.known) {
        const Outcome r = info.unary(a.value);
        if (r.err == 0) {
            a.value = r.value;
            return;
        }
        // Fails at every evaluation: keep it, so the error comes in its turn.
        Flush(b, b.slotCount);
    }
    // The result replaces the operand on top of the stack, so slotCount stays as it is.
    Emit(b, info.op);
}

void ApplyBinary(Builder& b, unsigned char op) {
    if (b.slotCount < 2) {
        b.ok = false;
        return;
    }
    Slot& left = b.slots[static_cast<std::size_t>(b.slotCount - 2)];
    // Copied because its slot is given up on the next line, while left's slot goes on to hold the
    // result.
    const Slot right = b.slots[static_cast<std::size_t>(b.slotCount - 1)];
    --b.slotCount;
    if (left.known && right.known) {
        const Outcome r = InfoOf(op, Form::Stack).binary(left.value, right.value);
        if (r.err == 0) {
            left.value = r.value;
            return;
        }
        // The count is already lowered, so this pushes the left constant but not the right one,
        // which goes into k. If 1/0 reports an error, the code becomes PushConst 1, DivC 0.
        Flush(b, b.slotCount);
        EmitWithConstant(b, op, right.value);
    } else if (right.known) {
        assert(!left.known);
        // The right operand is a run-time value here, so a push that comes last in the code is the
        // one that made it; the push is taken back and merged. (X+1)*Y gives PushX, AddC 1, MulY,
        // whereas (X+1)*(Y+2) ends in AddC 2 and needs the plain Mul.
        EmitWithConstant(b, op, right.value);
    } else if (LastIs(Op::PushX) || LastIs(Op::PushY)) {
        const bool isX = LastIs(Op::PushX);
        --CompiledProgram.length;
        Emit(b, InfoOf(op, isX ? Form::X : Form::Y).op);
    } else {
        Emit(b, InfoOf(op, Form::Stack).op);
    }
    left.known = false;
}

bool IsBinary(unsigned char op) {
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '^';
}

// ApplyOperator: pops the top operator and applies it to the value stack.
void ApplyOperator(Builder& b) {
    // The '$' at the bottom is never popped. Clearing ok also ends the loops in BuildProgram that
    // call this.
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
        // A '(' without its ')' ends up here when BuildProgram empties the stack after the last
        // token.
        b.ok = false;
    }
}

unsigned char TopOperator(const Builder& b) {
    return b.ops[static_cast<std::size_t>(b.opCount - 1)];
}

void PushOperator(Builder& b, unsigned char op) {
    // The '$' takes one of the MaxTokens places, so 39 operators and brackets fit.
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
    // With no slot left, PushValue only emits the Fail, and no push of the variable goes in front
    // of it.
    if (b.slotCount == MaxTokens) {
        PushValue(b, Slot{});
        return;
    }
    // Constants must go below the variable: 2-X becomes PushConst 2, PushX, and only then can the
    // subtraction find its left operand under the top.
    Flush(b, b.slotCount);
    Emit(b, op);
    PushValue(b, Slot{});
}

} // namespace

// Since '^' ranks above the signs, -X^2 negates the square. The low ranks of '(' and '$' stop the
// popping loop in BuildProgram at a bracket or at the bottom.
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
    // Only the first entry is reset, and its default handler is FailHandler; entries beyond it
    // keep their old contents until Emit overwrites them.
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
            // Code 130, the third literal, reads ConstantTable[2].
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
            // Equal priorities also pop, which makes operators group from the left: 2^3^2 is
            // (2^3)^2 = 64.
            while (b.ok && Priority(TopOperator(b)) >= Priority(c)) {
                ApplyOperator(b);
            }
            PushOperator(b, c);
        } else if (c == ')') {
            // A ')' without its '(' pops down to '$', where ApplyOperator clears ok.
            while (b.ok && TopOperator(b) != '(') {
                ApplyOperator(b);
            }
            if (b.ok) {
                // A function in front of the bracket is now on top and waits for the next operator
                // or the end. In SIN(X)^2 the sine has priority 6 against 5, so it is applied
                // before the power.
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
        // Two operands with no operator between them would leave two slots.
        b.ok = b.ok && b.slotCount == 1;
        // A formula of literals alone has emitted nothing so far: 2*3 has folded to 6 and becomes
        // PushConst 6, End.
        Flush(b, b.slotCount);
        Emit(b, Op::End);
    }
    // Tested after the last Emit, which can itself clear ok when the code array is full.
    if (!b.ok) {
        DiscardProgram();
        return false;
    }
    FuseInstructions(CompiledProgram);
    LinkHandlers(CompiledProgram);
    return true;
}

} // namespace expr
