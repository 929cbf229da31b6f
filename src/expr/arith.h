// The operations of the formula language on single reals, each with the guards that decide its
// error code. Every result is rounded to single precision; the guards and the maths routines
// are defined in extended precision (platform::Extended), which the *Exact functions compute.
// The inline functions take cheaper paths only where those provably give the same single, and
// fall back to the exact computation otherwise.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "expr/errors.h"
#include "platform/extended.h"

namespace expr {

// value is meaningful only when err is 0.
struct Outcome {
    float value;
    int err;
};

// Limits of the guards.
constexpr platform::Extended LogLimit = 89.0L; // for EXP and for ln of a power
constexpr int IntegerLimit = 32767;            // ROUND, TRUNC and integer exponents
constexpr double SqrLimit = 1.7E19;            // SQR; exact in double

Outcome TimesExact(float a, float b);
Outcome DivideExact(float a, float b);
// The cases the inline fast paths leave out: zeros, large or small magnitudes, INF, NaN.
Outcome TimesEdge(float a, float b);
Outcome DivideEdge(float a, float b);
Outcome PowerExact(float a, float b);
Outcome PowerIntExact(float a, int n);
Outcome SineExact(float a);
Outcome CosineExact(float a);
Outcome TangentExact(float a);
Outcome ArcTangentExact(float a);
Outcome NaturalLogExact(float a);
Outcome CommonLogExact(float a);
Outcome ExponentialExact(float a);

// x to the power n >= 0 by squaring, each product rounded to single.
inline float IntPower(float x, int n) {
    float result = 1.0f;
    float base = x;
    while (n > 0) {
        if (n % 2 == 1) {
            result = result * base;
        }
        n /= 2;
        if (n > 0) {
            base = base * base;
        }
    }
    return result;
}

namespace detail {

// Biased exponent field of a single: 0 for zero and subnormals, 255 for INF and NaN. Every
// finite v has abs(v) < 2^(field - 126).
inline int ExponentField(float v) {
    return static_cast<int>((std::bit_cast<std::uint32_t>(v) >> 23) & 0xFFu);
}

// The bits of abs(v): ordered as the magnitudes, INF and NaN above every finite value.
inline std::uint32_t Magnitude(float v) { return std::bit_cast<std::uint32_t>(v) & 0x7FFFFFFFu; }
constexpr std::uint32_t Below2p61 = (127u + 61u) << 23; // magnitudes under 2^61
constexpr std::uint32_t From2m60 = (127u - 60u) << 23;  // magnitudes from 2^-60

// Rounds s to single when everything within a relative distance rel of s rounds to the same
// single; false near a rounding boundary and for INF and NaN. With rel far above the error
// of both the double routine and the extended one, both round to this single.
inline bool RoundsClearly(double s, double rel, float& out) {
    const float f = static_cast<float>(s);
    const double d = std::fabs(s) * rel;
    if (static_cast<float>(s - d) != f || static_cast<float>(s + d) != f) {
        return false;
    }
    out = f;
    return true;
}

// 2^-45: thousands of double ulps, a million extended ulps.
constexpr double FunctionMargin = 0x1p-45;
// 2^-40: a power's logarithm is scaled by up to 89 before the exponential.
constexpr double PowerMargin = 0x1p-40;

// A product or quotient p of two singles, non-zero and below 2^125 in magnitude, is what Times
// or Divide gives: its operands were finite and non-zero (else p is 0, INF or NaN), and the
// exact result is below 2^125 (1 + 2^-24), far under the guards' limit of 1e38.
inline bool PlainResult(float p) { return Magnitude(p) - 1 < ((127u + 125u) << 23) - 1; }

} // namespace detail

// 0 if a or b is 0; error 6 if ln|a| + ln|b| > 38 ln 10; else a * b.
inline Outcome Times(float a, float b) {
    // Both non-zero and below 2^61: the product stays below 2^122 < 1e37.
    if (detail::Magnitude(a) - 1 < detail::Below2p61 - 1 &&
        detail::Magnitude(b) - 1 < detail::Below2p61 - 1) {
        return {a * b, 0};
    }
    return TimesEdge(a, b);
}

// Error 4 if b is 0; 0 if a is 0; error 6 if ln|a| - ln|b| > 38 ln 10; else a / b.
inline Outcome Divide(float a, float b) {
    // a non-zero below 2^61, b normal from 2^-60 to 2^61: the quotient stays below 2^122.
    if (detail::Magnitude(a) - 1 < detail::Below2p61 - 1 &&
        detail::Magnitude(b) - detail::From2m60 < detail::Below2p61 - detail::From2m60) {
        return {a / b, 0};
    }
    return DivideEdge(a, b);
}

// a ^ n for any integer n, rounded as PowerInt rounds it where it passes the guards.
inline float IntPowerOf(float a, int n) { return n >= 0 ? IntPower(a, n) : 1.0f / IntPower(a, -n); }

// a ^ n for an integer n with abs(n) <= 32767 and a not 0.
inline Outcome PowerIntNonZero(float a, int n) {
    const int field = detail::ExponentField(a);
    if (field > 0 && field < 255) {
        // abs(ln|a|) <= (|e| + 1) ln 2 for abs(a) in [2^e, 2^(e+1)); 128 ln 2 < 88.73 < 89.
        const int e = field - 127;
        const int absN = n < 0 ? -n : n;
        if (absN * ((e < 0 ? -e : e) + 1) <= 128) {
            return {IntPowerOf(a, n), 0};
        }
    }
    return PowerIntExact(a, n);
}

// a ^ n for an integer n with abs(n) <= 32767.
inline Outcome PowerInt(float a, int n) {
    if (a == 0.0f) {
        if (n == 0) {
            return {0.0f, ZeroPowerZero};
        }
        return n < 0 ? Outcome{0.0f, DivideByZero} : Outcome{0.0f, 0};
    }
    return PowerIntNonZero(a, n);
}

// PowerInt with the exponent held as a single, as the compiled program holds it.
inline Outcome PowerIntOf(float a, float n) { return PowerInt(a, static_cast<int>(n)); }

inline bool IsIntegerExponent(float b) {
    return b == std::trunc(b) && std::fabs(b) <= static_cast<float>(IntegerLimit);
}

// The power rules: 0 ^ b, integer exponents by IntPower, real exponents by exp(b ln a).
inline Outcome Power(float a, float b) {
    if (IsIntegerExponent(b)) {
        return PowerInt(a, static_cast<int>(b));
    }
    if (a > 0.0f && detail::ExponentField(a) < 255) {
        const double l = static_cast<double>(b) * std::log(static_cast<double>(a));
        float out;
        if (std::fabs(l) < 88.9 && detail::RoundsClearly(std::exp(l), detail::PowerMargin, out)) {
            return {out, 0};
        }
    }
    return PowerExact(a, b);
}

inline Outcome Sine(float a) {
    float out;
    if (detail::RoundsClearly(std::sin(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return SineExact(a);
}

inline Outcome Cosine(float a) {
    float out;
    if (detail::RoundsClearly(std::cos(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return CosineExact(a);
}

// Error 4 if cos a is 0; else sin a / cos a.
inline Outcome Tangent(float a) {
    const double t = std::tan(static_cast<double>(a));
    float out;
    // Far from a pole cos a cannot be 0.
    if (std::fabs(t) < 1e30 && detail::RoundsClearly(t, detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return TangentExact(a);
}

inline Outcome ArcTangent(float a) {
    float out;
    if (detail::RoundsClearly(std::atan(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return ArcTangentExact(a);
}

// Error 7 if a <= 0.
inline Outcome NaturalLog(float a) {
    if (a <= 0.0f) {
        return {0.0f, LogArgument};
    }
    float out;
    if (detail::RoundsClearly(std::log(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return NaturalLogExact(a);
}

// Error 7 if a <= 0; else ln a / ln 10.
inline Outcome CommonLog(float a) {
    if (a <= 0.0f) {
        return {0.0f, LogArgument};
    }
    float out;
    if (detail::RoundsClearly(std::log10(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return CommonLogExact(a);
}

// 0 if a <= -89; error 8 if a > 89.
inline Outcome Exponential(float a) {
    if (a <= -89.0f) {
        return {0.0f, 0};
    }
    if (a > 89.0f) {
        return {0.0f, ExpArgument};
    }
    float out;
    if (detail::RoundsClearly(std::exp(static_cast<double>(a)), detail::FunctionMargin, out)) {
        return {out, 0};
    }
    return ExponentialExact(a);
}

// Error 10 if a < 0.
inline Outcome SquareRoot(float a) {
    if (a < 0.0f) {
        return {0.0f, SqrtArgument};
    }
    return {std::sqrt(a), 0};
}

// Error 9 if abs(a) > 1.7E19.
inline Outcome Square(float a) {
    if (std::fabs(static_cast<double>(a)) > SqrLimit) {
        return {0.0f, SqrArgument};
    }
    return {a * a, 0};
}

// a minus its integer part, keeping the sign of a.
inline float FracPart(float a) { return a - std::trunc(a); }

// Error 5 if abs(a) > 32767; else the nearest integer, halves to the even one. The result is
// an integer value, so never -0; NaN stays NaN.
inline Outcome RoundHalfEven(float a) {
    if (std::fabs(a) > static_cast<float>(IntegerLimit)) {
        return {0.0f, IntegerOutOfRange};
    }
    return {std::nearbyint(a) + 0.0f, 0};
}

// Error 5 if abs(a) > 32767; else a truncated toward zero (never -0; NaN stays NaN).
inline Outcome Truncate(float a) {
    if (std::fabs(a) > static_cast<float>(IntegerLimit)) {
        return {0.0f, IntegerOutOfRange};
    }
    return {std::trunc(a) + 0.0f, 0};
}

} // namespace expr
