// The exact definitions of the guarded operations: extended-precision guards and maths
// routines, results rounded to single.
#include "expr/arith.h"

namespace expr {

namespace {

// ln 10 rounded to extended, as std::log(10.0L) gives it (a constant, so usable before main).
constexpr platform::Extended Ln10 = 2.302585092994045684017991454684364208L;
// Magnitudes beyond 1e38 are out of range for products and quotients.
constexpr platform::Extended RangeLimit = 38.0L * Ln10;

// The one rounding of an extended result. Passing through double first could round twice and give
// a different single.
float ToSingle(platform::Extended v) { return static_cast<float>(v); }

} // namespace

// Zeros are settled before the logarithms, so 0 times INF is 0 here, not NaN. For 1e20 and 1e19
// the sum is 39 ln 10, above the limit, hence FloatOutOfRange. A NaN operand fails the comparison
// and comes back as NaN with error 0.
Outcome TimesExact(float a, float b) {
    if (a == 0.0f || b == 0.0f) {
        return {0.0f, 0};
    }
    if (std::log(std::fabs(static_cast<platform::Extended>(a))) +
            std::log(std::fabs(static_cast<platform::Extended>(b))) >
        RangeLimit) {
        return {0.0f, FloatOutOfRange};
    }
    return {a * b, 0};
}

// The divisor is tested first, so 0 / 0 is DivideByZero and not 0.
Outcome DivideExact(float a, float b) {
    if (b == 0.0f) {
        return {0.0f, DivideByZero};
    }
    if (a == 0.0f) {
        return {0.0f, 0};
    }
    if (std::log(std::fabs(static_cast<platform::Extended>(a))) -
            std::log(std::fabs(static_cast<platform::Extended>(b))) >
        RangeLimit) {
        return {0.0f, FloatOutOfRange};
    }
    return {a / b, 0};
}

// Spares the logarithms where the exponent fields alone settle the guard. 2^100 times 2^-100 has
// fields 227 and 27, sum 254, and is multiplied directly; 2^100 times 2^30 has sum 384 and goes to
// TimesExact, which refuses it.
Outcome TimesEdge(float a, float b) {
    if (a == 0.0f || b == 0.0f) {
        return {0.0f, 0};
    }
    const int fa = detail::ExponentField(a);
    const int fb = detail::ExponentField(b);
    // Finite: abs(a) * abs(b) < 2^(fa + fb - 252) <= 2^122 < 1e37.
    if (fa < 255 && fb < 255 && fa + fb <= 374) {
        return {a * b, 0};
    }
    return TimesExact(a, b);
}

Outcome DivideEdge(float a, float b) {
    if (b == 0.0f) {
        return {0.0f, DivideByZero};
    }
    if (a == 0.0f) {
        return {0.0f, 0};
    }
    const int fa = detail::ExponentField(a);
    const int fb = detail::ExponentField(b);
    // Finite a, normal b: abs(a) / abs(b) < 2^(fa - fb + 1) <= 2^122.
    if (fa < 255 && fb > 0 && fb < 255 && fa - fb <= 121) {
        return {a / b, 0};
    }
    return DivideExact(a, b);
}

Outcome PowerIntExact(float a, int n) {
    if (a == 0.0f) {
        if (n == 0) {
            return {0.0f, ZeroPowerZero};
        }
        return n < 0 ? Outcome{0.0f, DivideByZero} : Outcome{0.0f, 0};
    }
    // The logarithm is taken for abs(n), so for negative n the two guards below swap roles: 0.5 ^
    // -200 has l = -138.6 and overflows, while 0.5 ^ 200 is 0.
    const platform::Extended l = static_cast<platform::Extended>(n < 0 ? -n : n) *
                                 std::log(std::fabs(static_cast<platform::Extended>(a)));
    if (n >= 0) {
        if (l > LogLimit) {
            return {0.0f, PowerOverflow};
        }
        if (l < -LogLimit) {
            return {0.0f, 0};
        }
        return {IntPower(a, n), 0};
    }
    if (l < -LogLimit) {
        return {0.0f, PowerOverflow};
    }
    if (l > LogLimit) {
        return {0.0f, 0};
    }
    // The power is rounded to single before the reciprocal, exactly as in IntPowerOf, so the
    // inline path and this one agree.
    return {1.0f / IntPower(a, -n), 0};
}

Outcome PowerExact(float a, float b) {
    // Integers up to 32767 in magnitude go by squaring, which allows a negative base; the cast to
    // int is exact for them.
    if (IsIntegerExponent(b)) {
        return PowerIntExact(a, static_cast<int>(b));
    }
    if (a == 0.0f) {
        if (b == 0.0f) {
            return {0.0f, ZeroPowerZero};
        }
        return b < 0.0f ? Outcome{0.0f, DivideByZero} : Outcome{0.0f, 0};
    }
    // Integers beyond 32767 arrive here too, so (-1) ^ 40000 is an error although (-1) ^ 4 is 1.
    if (a < 0.0f) {
        return {0.0f, NegativeBaseFloatExponent};
    }
    const platform::Extended l =
        static_cast<platform::Extended>(b) * std::log(static_cast<platform::Extended>(a));
    if (l > LogLimit) {
        return {0.0f, PowerOverflow};
    }
    if (l < -LogLimit) {
        return {0.0f, 0};
    }
    return {ToSingle(std::exp(l)), 0};
}

Outcome SineExact(float a) { return {ToSingle(std::sin(static_cast<platform::Extended>(a))), 0}; }

Outcome CosineExact(float a) { return {ToSingle(std::cos(static_cast<platform::Extended>(a))), 0}; }

// Divides sine by cosine rather than calling std::tan, so that a zero cosine can be reported; the
// quotient stays extended until its single rounding.
Outcome TangentExact(float a) {
    const platform::Extended c = std::cos(static_cast<platform::Extended>(a));
    if (c == 0.0L) {
        return {0.0f, DivideByZero};
    }
    return {ToSingle(std::sin(static_cast<platform::Extended>(a)) / c), 0};
}

Outcome ArcTangentExact(float a) {
    return {ToSingle(std::atan(static_cast<platform::Extended>(a))), 0};
}

Outcome NaturalLogExact(float a) {
    // Catches both zeros; NaN compares false and passes through with error 0.
    if (a <= 0.0f) {
        return {0.0f, LogArgument};
    }
    return {ToSingle(std::log(static_cast<platform::Extended>(a))), 0};
}

Outcome CommonLogExact(float a) {
    if (a <= 0.0f) {
        return {0.0f, LogArgument};
    }
    return {ToSingle(std::log(static_cast<platform::Extended>(a)) / Ln10), 0};
}

// The bounds are not symmetric: -89 itself already gives 0, while 89 itself is still computed.
Outcome ExponentialExact(float a) {
    if (a <= -89.0f) {
        return {0.0f, 0};
    }
    if (a > 89.0f) {
        return {0.0f, ExpArgument};
    }
    return {ToSingle(std::exp(static_cast<platform::Extended>(a))), 0};
}

} // namespace expr
