// Kept in their own file so each is a real call, as EvaluateExpression is.
#include "handwritten.h"

#include <cmath>

#include "expr/arith.h"
#include "expr/state.h"

namespace bench {

using expr::Outcome;

// Expands to a declaration and an if, so it needs a block of its own, a new name each time and a
// function returning int. On an error it returns before y is written, leaving the caller's value
// as it was.
#define TRY(var, call)                                                                             \
    const Outcome var = (call);                                                                    \
    if (var.err != 0) {                                                                            \
        return var.err;                                                                            \
    }

int Cubic(float x, float& y) {
    TRY(cube, expr::PowerInt(x, 3));
    TRY(twice, expr::Times(2.0f, x));
    // The order of the operations matters here and below, because regrouping single-precision sums
    // can change the last bit, which CheckAgreement would count as a difference.
    y = cube.value - twice.value - 5.0f;
    return 0;
}

int Sinc(float x, float& y) {
    TRY(s, expr::Sine(x));
    TRY(q, expr::Divide(s.value, x));
    y = q.value;
    return 0;
}

int Square(float x, float& y) {
    TRY(p, expr::Times(x, x));
    y = p.value;
    return 0;
}

int Damped(float x, float& y) {
    // Computed on the first call only; later calls reuse the value.
    static const float ln123 = expr::NaturalLog(12.3f).value;
    TRY(q, expr::Divide(-x, expr::PiValue));
    TRY(e, expr::Exponential(q.value));
    TRY(cube, expr::PowerInt(x, 3));
    TRY(sq, expr::Square(x));
    TRY(c, expr::Cosine(cube.value + sq.value - ln123));
    TRY(p, expr::Times(e.value, c.value));
    y = p.value;
    return 0;
}

int RootArc(float x, float& y) {
    TRY(r, expr::SquareRoot(std::fabs(x)));
    TRY(a, expr::ArcTangent(x));
    TRY(a2, expr::PowerInt(a.value, 2));
    y = r.value + a2.value;
    return 0;
}

// For x = 1 the quotient is -2 / 4 = -0.5, the squared sine of 2 about 0.827 and the last product
// 0.5 * 1, so y is about -0.827.
int Rational(float x, float& y) {
    TRY(num, expr::Times(x + 1.0f, x - 2.0f));
    TRY(xx, expr::Times(x, x));
    TRY(q, expr::Divide(num.value, xx.value + 3.0f));
    TRY(twice, expr::Times(2.0f, x));
    TRY(s, expr::Sine(twice.value));
    TRY(s2, expr::PowerInt(s.value, 2));
    TRY(x2, expr::PowerInt(x, 2));
    TRY(m, expr::Times(std::fabs(x - 0.5f), x2.value));
    y = q.value - s2.value + m.value;
    return 0;
}

#undef TRY

} // namespace bench
