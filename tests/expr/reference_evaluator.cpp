// The evaluation algorithm exactly as the language describes it, kept deliberately naive.
#include "reference_evaluator.h"

#include <cmath>

#include "expr/state.h"

namespace reference {

namespace {

// Runs the compiled token codes over two stacks, one of operators and one of values. Evaluate
// pushes operands at once and holds an operator back until one of the same or lower priority, a
// closing parenthesis or the end of the code forces it out. ApplyOperator then pops the operands,
// has ApplyCode compute and pushes the result. Sums, products and quotients are formed in long
// double and narrowed to float at each step, so the order of steps shows in the last bits. The
// first error is kept in Machine::err and stops the run.
constexpr int StackSize = 40;

struct Machine {
    unsigned char operators[StackSize];
    int operatorCount = 0;
    float values[StackSize];
    int valueCount = 0;
    int err = 0;
};

// '(' ranks below the operators, so an incoming one never forces it out; only its ')' removes it.
// The signs M and P rank below '^': -2^2 is -(2^2) = -4. The bottom marker '$' falls to the
// default 0.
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
    case 'M':
    case 'P':
        return 4;
    case '^':
        return 5;
    default:
        if ((code >= 'A' && code <= 'L') || code == 'N' || code == 'O' ||
            (code >= 'Q' && code <= 'U')) {
            return 6;
        }
        return 0;
    }
}

bool IsBinary(unsigned char code) {
    return code == '+' || code == '-' || code == '*' || code == '/' || code == '^';
}

// Squares the base repeatedly and multiplies in the powers whose bit is set in n: for n = 5 the
// result takes x, then x^4. n = 0 gives 1. Each product rounds to float, so another order of
// multiplying could change the last bits.
float IntPower(float x, int n) {
    float result = 1.0f;
    float base = x;
    while (n > 0) {
        if (n % 2 == 1) {
            result = static_cast<float>(static_cast<long double>(result) * base);
        }
        n = n / 2;
        if (n > 0) {
            base = static_cast<float>(static_cast<long double>(base) * base);
        }
    }
    return result;
}

// Errors: 14 for 0^0, 4 for zero to a negative power, 16 for a negative base whose exponent is not
// whole or exceeds 32767 in size, 15 for a result too large.
int Power(float a, float b, float& result) {
    if (a == 0 && b == 0) {
        return 14;
    }
    if (a == 0 && b < 0) {
        return 4;
    }
    if (a == 0) {
        result = 0;
        return 0;
    }
    const long double bx = b;
    // These exponents go through exp(b * ln a), which has no real value for a negative base. Whole
    // ones up to 32767 use IntPower, which keeps the sign: (-2)^3 = -8.
    if (bx - truncl(bx) != 0 || fabsl(bx) > 32767) {
        if (a < 0) {
            return 16;
        }
        const long double l = bx * logl(a);
        if (l > 89) {
            return 15;
        }
        result = l < -89 ? 0.0f : static_cast<float>(expl(l));
        return 0;
    }
    const int n = static_cast<int>(b);
    // The logarithm of |a|^|n| judges the range before anything is multiplied: 10^39 gives 39 *
    // 2.3026 = 89.8, over 89, so error 15; 10^38 gives 87.5 and is computed.
    const long double l = static_cast<long double>(n < 0 ? -n : n) * logl(fabsl(a));
    if (n >= 0) {
        if (l > 89) {
            return 15;
        }
        result = l < -89 ? 0.0f : IntPower(a, n);
        return 0;
    }
    // With a negative exponent the tests swap sides, as the power is inverted: 0.1^-39 is too
    // large, while 10^-39 becomes 0.
    if (l < -89) {
        return 15;
    }
    result = l > 89 ? 0.0f : static_cast<float>(1.0L / IntPower(a, -n));
    return 0;
}

// An integer-valued result as the integer it is (so never -0); NaN carried on.
float IntegerValue(float a, long double integral) {
    // NaN is let through first because converting it to an integer is undefined.
    return std::isnan(a) ? a : static_cast<float>(static_cast<long>(integral));
}

void PushValue(Machine& m, float v) {
    if (m.valueCount == StackSize) {
        m.err = 13;
        return;
    }
    m.values[m.valueCount++] = v;
}

void PushOperator(Machine& m, unsigned char op) {
    // The '$' at the bottom takes one of the 40 places, so 39 are left for operators and open
    // parentheses.
    if (m.operatorCount == StackSize) {
        m.err = 12;
        return;
    }
    m.operators[m.operatorCount++] = op;
}

void ApplyOperator(Machine& m) {
    const unsigned char op = m.operators[--m.operatorCount];
    float a = 0;
    float b = 0;
    if (IsBinary(op)) {
        // The right operand was pushed last and comes off first: for 7-2, b is 2 and a is 7.
        b = m.values[--m.valueCount];
        a = m.values[--m.valueCount];
    } else {
        a = m.values[--m.valueCount];
    }
    float result = 0;
    m.err = ApplyCode(op, a, b, result);
    if (m.err == 0) {
        PushValue(m, result);
    }
}

unsigned char Top(const Machine& m) { return m.operators[m.operatorCount - 1]; }

} // namespace

int ApplyCode(unsigned char op, float a, float b, float& result) {
    const long double ax = a;
    const long double bx = b;
    const long double ln10 = logl(10);
    switch (op) {
    case 'P':
        result = a;
        return 0;
    case 'M':
        result = -a;
        return 0;
    case '+':
        result = static_cast<float>(ax + bx);
        return 0;
    case '-':
        result = static_cast<float>(ax - bx);
        return 0;
    case '*':
        // Zero is settled before the logarithms, and always as +0, where -3 * 0 would give -0.
        if (a == 0 || b == 0) {
            result = 0;
            return 0;
        }
        // The limit is a product of 1E38, somewhat below the largest single: 1E20 * 1E19 gives
        // error 6.
        if (logl(fabsl(ax)) + logl(fabsl(bx)) > 38 * ln10) {
            return 6;
        }
        result = static_cast<float>(ax * bx);
        return 0;
    case '/':
        if (b == 0) {
            return 4;
        }
        if (a == 0) {
            result = 0;
            return 0;
        }
        if (logl(fabsl(ax)) - logl(fabsl(bx)) > 38 * ln10) {
            return 6;
        }
        result = static_cast<float>(ax / bx);
        return 0;
    case '^':
        return Power(a, b, result);
    case 'S':
        result = static_cast<float>(sinl(ax));
        return 0;
    case 'C':
        result = static_cast<float>(cosl(ax));
        return 0;
    case 'T':
        if (cosl(ax) == 0) {
            return 4;
        }
        result = static_cast<float>(sinl(ax) / cosl(ax));
        return 0;
    case 'I':
        result = static_cast<float>(atanl(ax));
        return 0;
    case 'L':
        if (a <= 0) {
            return 7;
        }
        result = static_cast<float>(logl(ax));
        return 0;
    case 'K':
        if (a <= 0) {
            return 7;
        }
        result = static_cast<float>(logl(ax) / ln10);
        return 0;
    case 'E':
        // Exactly -89 already gives 0 here, while Power still computes at that value.
        if (a <= -89) {
            result = 0;
            return 0;
        }
        if (a > 89) {
            return 8;
        }
        result = static_cast<float>(expl(ax));
        return 0;
    case 'O':
        if (a < 0) {
            return 10;
        }
        result = static_cast<float>(sqrtl(ax));
        return 0;
    case 'Q':
        // 1.7E19 squared is 2.89E38, which still fits a single.
        if (fabsl(ax) > 1.7E19L) {
            return 9;
        }
        result = static_cast<float>(ax * ax);
        return 0;
    case 'A':
        result = static_cast<float>(fabsl(ax));
        return 0;
    case 'F':
        result = static_cast<float>(ax - truncl(ax));
        return 0;
    case 'R':
        if (fabsl(ax) > 32767) {
            return 5;
        }
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
        // 4.
        result = IntegerValue(a, nearbyintl(ax));
        return 0;
    case 'U':
        if (fabsl(ax) > 32767) {
            return 5;
        }
        result = IntegerValue(a, truncl(ax));
        return 0;
    default:
        return 2;
    }
}

void Evaluate(float x, float y, float& result, int& err) {
    Machine m;
    // The marker stops the popping loops, as its priority 0 is below that of every operator.
    PushOperator(m, '$');
    const expr::TokenString& code = expr::TokenCode;
    for (int i = 0; i < code.length && m.err == 0; ++i) {
        const unsigned char c = code.codes[static_cast<std::size_t>(i)];
        // Codes from 128 up are literals: 128 is ConstantTable[0].
        if (c >= 128) {
            PushValue(m, expr::ConstantTable[static_cast<std::size_t>(c - 128)]);
        } else if (c == 'X') {
            PushValue(m, x);
        } else if (c == 'Y') {
            PushValue(m, y);
        } else if (c == 'W') {
            PushValue(m, 3.1415927f);
        } else if (c == '(') {
            PushOperator(m, c);
        } else if (c == ')') {
            while (m.err == 0 && Top(m) != '(') {
                ApplyOperator(m);
            }
            --m.operatorCount;
        } else if (c == '#') {
            break;
        } else {
            // The >= makes equal priorities group from the left: in 8-3-2 the second minus first
            // forces out 8-3, giving 3 and not 7. It holds for '^' too: 2^3^2 is 64.
            while (m.err == 0 && Priority(Top(m)) >= Priority(c)) {
                ApplyOperator(m);
            }
            PushOperator(m, c);
        }
    }
    while (m.err == 0 && Top(m) != '$') {
        ApplyOperator(m);
    }
    err = m.err;
    // On an error the caller's result keeps its old value.
    if (m.err == 0) {
        result = m.values[--m.valueCount];
    }
}

} // namespace reference
