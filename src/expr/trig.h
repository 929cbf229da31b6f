// Sine, cosine and arctangent of a single by argument reduction and Taylor polynomials in
// double, for the evaluator: each keeps a result only where it rounds clearly (as the double
// routines of arith.h do), so it is the single of the extended definition; else that definition.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "expr/arith.h"

namespace expr::trig {

namespace detail {

// Added and taken away again, rounds a double below 2^51 to the nearest integer, which is
// then also the low bits of the sum's mantissa.
constexpr double RoundingShift = 0x1.8p52;

constexpr double TwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 as P1 + P2 to within 2^-103; P1 has 43 significant bits, so k * P1 is exact for
// k < 2^10.
constexpr double HalfPi1 = 0x1.921fb54442c00p+0;
constexpr double HalfPi2 = 0x1.18469898cc517p-44;
constexpr double HalfPi = 0x1.921fb54442d18p+0;

// Below 2^10 the quadrant k fits the exact product above, and k * P2 is off by 2^-87 at most.
// The nearest a single there comes to a multiple of pi/2 is 2^-28 away (at 252.898209), so the
// reduced argument keeps a relative error near 2^-52 and the polynomials below set the error
// of the result.
constexpr std::uint32_t ReducibleBelow = (127u + 10u) << 23;

// Taylor coefficients 1/n! with alternating signs.
constexpr double Factorial(int n) { return n <= 1 ? 1.0 : n * Factorial(n - 1); }
constexpr double Term(int n) { return (n / 2 % 2 == 0 ? 1.0 : -1.0) / Factorial(n); }

// Two doubles side by side, one operation on both (SSE2 on the desktop; the web build may
// take them one by one, with the same results).
using Pair = double __attribute__((vector_size(16)));

// 1 + z P(z) for the Taylor polynomials below, in Estrin's order (independent products first),
// for V a double or two side by side; c3 .. c13 are P's coefficients of z^0 .. z^5.
template <class V> inline V Estrin(V z, V c3, V c5, V c7, V c9, V c11, V c13) {
    const V z2 = z * z;
    const V low = (c3 + z * c5) + z2 * (c7 + z * c9);
    const V high = c11 + z * c13;
    return 1.0 + z * (low + (z2 * z2) * high);
}

// sin r and cos r for |r| <= pi/4 as r (1 + z P(z)) and 1 + z Q(z), z = r^2, the two
// polynomials side by side: the first terms left out are below 2^-45 and 2^-40.7 of the
// result. r (...) keeps the sign of r = -0.
inline Pair SinCosPolynomials(double r, double z) {
    const Pair zz = {z, z};
    return Pair{r, 1.0} * Estrin(zz, Pair{Term(3), Term(2)}, Pair{Term(5), Term(4)},
                                 Pair{Term(7), Term(6)}, Pair{Term(9), Term(8)},
                                 Pair{Term(11), Term(10)}, Pair{Term(13), Term(12)});
}

// sin(k pi/2 + r) is sin r, cos r, -sin r or -cos r by k mod 4: the pair (sin r, cos r) times
// one of these, summed. Multiplying by 1 or -1 is exact, and the other lane adds a zero, which
// keeps the value: next to sin r it is -0 (cos r > 0), so that sin(-0) stays -0, and next to
// cos r, never 0, its sign does not matter.
alignas(16) constexpr double QuadrantFactors[4][2] = {
    {1.0, -0.0}, {-0.0, 1.0}, {-1.0, -0.0}, {-0.0, -1.0}};

// The quadrant k and the reduced argument r of a (or of two side by side): a = k pi/2 + r.
template <class V> inline void Reduce(V a, V& shifted, V& r) {
    shifted = a * TwoOverPi + RoundingShift;
    const V k = shifted - RoundingShift;
    r = (a - k * HalfPi1) - k * HalfPi2;
}

// The sum of the quadrant's factors times (sin r, cos r).
inline double InQuadrant(double shifted, unsigned shift, Pair sinCos) {
    const std::uint64_t quadrant = (std::bit_cast<std::uint64_t>(shifted) + shift) & 3u;
    const double* factors = QuadrantFactors[quadrant];
    const Pair terms = sinCos * Pair{factors[0], factors[1]};
    return terms[0] + terms[1];
}

// sin(a + shift * pi/2) for abs(a) below 2^10: both polynomials, one kept without a branch
// (the quadrant of a plot's argument changes too often to predict).
inline double ShiftedSine(float a, unsigned shift) {
    double shifted;
    double r;
    Reduce(static_cast<double>(a), shifted, r);
    return InQuadrant(shifted, shift, SinCosPolynomials(r, r * r));
}

constexpr Pair Both(double v) { return Pair{v, v}; }

// ShiftedSine of a and b at once, each polynomial for both side by side: the same operations
// for each (the cosine's factor 1 left out, which is exact), so the same doubles.
inline void ShiftedSines(float a, float b, unsigned shift, double& sa, double& sb) {
    Pair shifted;
    Pair r;
    Reduce(Pair{a, b}, shifted, r);
    const Pair z = r * r;
    const Pair sine = r * Estrin(z, Both(Term(3)), Both(Term(5)), Both(Term(7)), Both(Term(9)),
                                 Both(Term(11)), Both(Term(13)));
    const Pair cosine = Estrin(z, Both(Term(2)), Both(Term(4)), Both(Term(6)), Both(Term(8)),
                               Both(Term(10)), Both(Term(12)));
    sa = InQuadrant(shifted[0], shift, Pair{sine[0], cosine[0]});
    sb = InQuadrant(shifted[1], shift, Pair{sine[1], cosine[1]});
}

// Rounds s to single when s is more than 2^14 of its units in the last place (so more than
// 2^-39 of s) from a point halfway between two singles; the polynomials here are closer than
// that to the true value, and the extended definition far closer, so both round alike. Only
// for an s whose single is normal, or that is a single itself.
inline bool RoundsClearlyNormal(double s, float& out) {
    constexpr std::uint64_t Below = 0x1FFFFFFFu; // the bits a single drops
    constexpr std::uint64_t Halfway = 0x10000000u;
    constexpr std::uint64_t Near = 0x4000u;
    if (((std::bit_cast<std::uint64_t>(s) & Below) - (Halfway - Near)) <= 2 * Near) {
        return false;
    }
    out = static_cast<float>(s);
    return true;
}

// The arctangent below splits [2^-5, 2^5) into buckets of an eighth of a binade each; c is the
// middle of a's bucket (five significant bits, so a - c and a * c are exact).
constexpr std::uint32_t BucketsFrom = (127u - 5u) << 23;
constexpr std::uint32_t BucketsBelow = (127u + 5u) << 23;
constexpr int BucketCount = 80;
// atan c of each bucket, rounded to double.
extern const double BucketArcTangents[BucketCount];

// atan u for |u| <= 1/32, z = u^2: the first term left out is below 2^-43 of the result.
inline double ArcTanPolynomial(double u, double z) {
    const double p = (-1.0 / 3 + z * (1.0 / 5)) + (z * z) * (-1.0 / 7);
    return u + u * z * p;
}

// atan b for b = abs(a) as atan c + atan u, u = (b - c) / (1 + bc): c = 0 below the buckets,
// the middle of the bucket within them, INF above (atan c = pi/2, u = -1/b).
inline double ArcTanOfMagnitude(float a) {
    const std::uint32_t bits = expr::detail::Magnitude(a);
    const double b = std::fabs(static_cast<double>(a));
    double base = 0.0;
    double u = b;
    if (bits >= BucketsBelow) {
        base = HalfPi;
        u = -1.0 / b;
    } else if (bits >= BucketsFrom) {
        const double c = std::bit_cast<float>((bits & 0xFFF00000u) | 0x00080000u);
        base = BucketArcTangents[(bits - BucketsFrom) >> 20];
        u = (b - c) / (1.0 + b * c);
    }
    return base + ArcTanPolynomial(u, u * u);
}

} // namespace detail

// The single of sin a, cos a or atan a in out when the polynomial gives it clearly; false for
// the other arguments, which the *Rest functions take.
inline bool TrySine(float a, float& out) {
    return expr::detail::Magnitude(a) < detail::ReducibleBelow &&
           detail::RoundsClearlyNormal(detail::ShiftedSine(a, 0), out);
}

inline bool TryCosine(float a, float& out) {
    return expr::detail::Magnitude(a) < detail::ReducibleBelow &&
           detail::RoundsClearlyNormal(detail::ShiftedSine(a, 1), out);
}

inline bool TryArcTangent(float a, float& out) {
    return expr::detail::Magnitude(a) < 0x7F800000u &&
           detail::RoundsClearlyNormal(
               std::copysign(detail::ArcTanOfMagnitude(a), static_cast<double>(a)), out);
}

// Larger arguments, INF and NaN take the double routine of arith.h, the rest the exact one.
Outcome SineRest(float a);
Outcome CosineRest(float a);
Outcome ArcTangentRest(float a);

inline Outcome Sine(float a) {
    float out;
    return TrySine(a, out) ? Outcome{out, 0} : SineRest(a);
}

inline Outcome Cosine(float a) {
    float out;
    return TryCosine(a, out) ? Outcome{out, 0} : CosineRest(a);
}

inline Outcome ArcTangent(float a) {
    float out;
    return TryArcTangent(a, out) ? Outcome{out, 0} : ArcTangentRest(a);
}

} // namespace expr::trig
