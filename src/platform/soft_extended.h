// The extended real for targets whose long double is not the PC's 80-bit format (WebAssembly's
// is a 113-bit software type). A SoftExtended holds a long double that always has at most 64
// significant bits; + - * / are computed exactly in integers and rounded once to 64 bits, to
// nearest with ties to even, as the extended real rounds them. Comparisons, conversions out,
// fabs, trunc and frexp are exact on such a value and are left to long double.
//
// The maths routines (log, exp, sin, cos, atan) are accurate far beyond 64 bits and then rounded
// to 64 bits, so what they give rounds to the same single as the desktop's routines do.
// Zero, INF and NaN operands, and results beyond the exponent range (never reached from
// singles), take long double's own operation, which is exact for them.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>

namespace platform {

namespace soft {

using U128 = unsigned __int128;

// A finite, non-zero value as sign, 64-bit mantissa with its top bit set, and the exponent
// of the mantissa's last bit: value = (-1)^negative * mantissa * 2^exponent.
struct Parts {
    bool negative;
    std::uint64_t mantissa;
    int exponent;
};

constexpr int QuadBias = 16383;
constexpr int QuadFractionBits = 112;
constexpr U128 One = 1;

constexpr bool IsOrdinary(long double v) {
    return v == v && v != 0 && v - v == 0; // not NaN, not zero, not INF
}

constexpr int BitLength(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const auto low = static_cast<std::uint64_t>(v);
    if (high != 0) {
        return 128 - __builtin_clzll(high);
    }
    return low != 0 ? 64 - __builtin_clzll(low) : 0;
}

// v normal, with at most 64 significant bits.
constexpr Parts Split(long double v) {
    const U128 bits = __builtin_bit_cast(U128, v);
    const int field = static_cast<int>((bits >> QuadFractionBits) & 0x7FFF);
    const U128 significand = (bits & ((One << QuadFractionBits) - 1)) | (One << QuadFractionBits);
    constexpr int dropped = QuadFractionBits + 1 - 64;
    return {(bits >> 127) != 0, static_cast<std::uint64_t>(significand >> dropped),
            field - QuadBias - QuadFractionBits + dropped};
}

// (-1)^negative * (significand + sticky) * 2^exponent, where sticky stands for a non-zero
// amount below one unit of significand (significand > 0), rounded to a 64-bit mantissa.
// False when the result leaves the exponent range of the format.
constexpr bool Round(bool negative, U128 significand, int exponent, bool sticky, long double& out) {
    const int length = BitLength(significand);
    U128 kept = significand;
    if (length > 64) {
        const int shift = length - 64;
        kept = significand >> shift;
        const U128 rest = significand & ((One << shift) - 1);
        const U128 half = One << (shift - 1);
        if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
            ++kept;
        }
        exponent += shift;
        if (kept >> 64 != 0) {
            kept >>= 1;
            ++exponent;
        }
    } else {
        kept <<= 64 - length;
        exponent -= 64 - length;
    }
    const int field = exponent + 63 + QuadBias;
    if (field <= 0 || field >= 0x7FFF) {
        return false;
    }
    const U128 fraction = (kept & ((One << 63) - 1)) << (QuadFractionBits - 63);
    const U128 bits = (U128(negative) << 127) | (U128(field) << QuadFractionBits) | fraction;
    out = __builtin_bit_cast(long double, bits);
    return true;
}

// Any long double rounded to 64 significant bits.
constexpr long double RoundQuad(long double v) {
    if (!IsOrdinary(v)) {
        return v;
    }
    const U128 bits = __builtin_bit_cast(U128, v);
    const int field = static_cast<int>((bits >> QuadFractionBits) & 0x7FFF);
    U128 significand = bits & ((One << QuadFractionBits) - 1);
    int exponent = 1 - QuadBias - QuadFractionBits; // subnormal
    if (field != 0) {
        significand |= One << QuadFractionBits;
        exponent = field - QuadBias - QuadFractionBits;
    }
    long double out = v;
    return Round((bits >> 127) != 0, significand, exponent, false, out) ? out : v;
}

constexpr long double Sum(long double a, long double b) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) {
        return a + b;
    }
    Parts large = Split(a);
    Parts small = Split(b);
    if (small.exponent > large.exponent ||
        (small.exponent == large.exponent && small.mantissa > large.mantissa)) {
        const Parts t = large;
        large = small;
        small = t;
    }
    // Both mantissas moved up 63 bits, the smaller one then aligned: bits it loses count
    // only as sticky, and then at least 62 guard bits remain above them.
    const U128 high = U128(large.mantissa) << 63;
    const int distance = large.exponent - small.exponent;
    U128 low = 0;
    bool sticky = true;
    if (distance < 127) {
        const U128 full = U128(small.mantissa) << 63;
        sticky = (full & ((One << distance) - 1)) != 0;
        low = full >> distance;
    }
    U128 significand = 0;
    if (large.negative == small.negative) {
        significand = high + low;
    } else {
        significand = high - low - (sticky ? 1 : 0);
        if (significand == 0 && !sticky) {
            return 0.0L; // exact cancellation gives +0
        }
    }
    long double out = 0;
    return Round(large.negative, significand, large.exponent - 63, sticky, out) ? out : a + b;
}

constexpr long double Product(long double a, long double b) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) {
        return a * b;
    }
    const Parts x = Split(a);
    const Parts y = Split(b);
    long double out = 0;
    return Round(x.negative != y.negative, U128(x.mantissa) * y.mantissa, x.exponent + y.exponent,
                 false, out)
               ? out
               : a * b;
}

constexpr long double Quotient(long double a, long double b) {
    if (!IsOrdinary(a) || !IsOrdinary(b)) {
        return a / b;
    }
    const Parts x = Split(a);
    const Parts y = Split(b);
    // 126 bits of the quotient in two steps of 63, the rest as sticky.
    const U128 high = (U128(x.mantissa) << 63) / y.mantissa;
    const U128 rest = (U128(x.mantissa) << 63) % y.mantissa;
    const U128 low = (rest << 63) / y.mantissa;
    const bool sticky = (rest << 63) % y.mantissa != 0;
    long double out = 0;
    return Round(x.negative != y.negative, (high << 63) | low, x.exponent - y.exponent - 126,
                 sticky, out)
               ? out
               : a / b;
}

} // namespace soft

class SoftExtended {
public:
    constexpr SoftExtended() = default;
    // From a long double: rounded to 64 bits. Every other arithmetic type is exact.
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr SoftExtended(T v) // NOLINT: converts implicitly, as long double does
        : value_(std::is_same_v<T, long double> ? soft::RoundQuad(static_cast<long double>(v))
                                                : static_cast<long double>(v)) {}

    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr explicit operator T() const { return static_cast<T>(value_); }
    // The exact value, for the maths routines.
    constexpr long double Wide() const { return value_; }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) {
        return Exact(soft::Sum(a.value_, b.value_));
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) {
        return Exact(soft::Sum(a.value_, -b.value_));
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) {
        return Exact(soft::Product(a.value_, b.value_));
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) {
        return Exact(soft::Quotient(a.value_, b.value_));
    }
    constexpr SoftExtended operator-() const { return Exact(-value_); }
    constexpr SoftExtended operator+() const { return *this; }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    friend constexpr bool operator==(SoftExtended a, SoftExtended b) {
        return a.value_ == b.value_;
    }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return a.value_ < b.value_; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return a.value_ > b.value_; }
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        return a.value_ <= b.value_;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        return a.value_ >= b.value_;
    }

    // v must already have at most 64 significant bits.
    static constexpr SoftExtended Exact(long double v) {
        SoftExtended e;
        e.value_ = v;
        return e;
    }

private:
    long double value_ = 0;
};

namespace soft {

// ln 2 to the 113 bits of long double.
constexpr long double Ln2 = 0.693147180559945309417232121458176568L;

// Natural logarithm to about 110 bits: x = m 2^k with m in [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), summed until the terms no longer count.
inline long double Log(long double x) {
    if (!IsOrdinary(x) || x < 0) {
        return std::log(static_cast<double>(x)); // -INF, NaN, INF as the desktop gives them
    }
    int k = 0;
    long double m = std::frexp(x, &k);
    if (m < 0.707106781186547524400844362104849039L) {
        m *= 2;
        --k;
    }
    const long double s = (m - 1) / (m + 1);
    const long double s2 = s * s;
    long double power = s;
    long double sum = s;
    for (int n = 3; n < 200; n += 2) {
        power *= s2;
        const long double term = power / n;
        if (std::fabs(term) <= std::fabs(sum) * 1e-36L) {
            break;
        }
        sum += term;
    }
    return k * Ln2 + 2 * sum;
}

// e^x to about 110 bits: x = k ln 2 + r with abs(r) <= ln 2 / 2, e^r by its series.
inline long double Exp(long double x) {
    if (x != x) {
        return x;
    }
    if (x > 11357) {
        return std::numeric_limits<long double>::infinity();
    }
    if (x < -11400) {
        return 0;
    }
    const long double k = std::nearbyint(x / Ln2);
    const long double r = x - k * Ln2;
    long double term = 1;
    long double sum = 1;
    for (int n = 1; n < 200; ++n) {
        term *= r / n;
        if (std::fabs(term) <= 1e-36L) {
            break;
        }
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

} // namespace soft

} // namespace platform

// The standard functions the program calls on an extended value.
namespace std {

inline platform::SoftExtended fabs(platform::SoftExtended x) {
    return platform::SoftExtended::Exact(std::fabs(x.Wide()));
}
inline platform::SoftExtended trunc(platform::SoftExtended x) {
    return platform::SoftExtended::Exact(std::trunc(x.Wide()));
}
inline platform::SoftExtended nearbyint(platform::SoftExtended x) {
    return platform::SoftExtended::Exact(std::nearbyint(x.Wide()));
}
inline platform::SoftExtended floor(platform::SoftExtended x) {
    return platform::SoftExtended::Exact(std::floor(x.Wide()));
}
inline platform::SoftExtended frexp(platform::SoftExtended x, int* exponent) {
    return platform::SoftExtended::Exact(std::frexp(x.Wide(), exponent));
}
inline platform::SoftExtended ldexp(platform::SoftExtended x, int exponent) {
    return platform::SoftExtended(std::ldexp(x.Wide(), exponent)); // rounds a subnormal
}
inline bool isfinite(platform::SoftExtended x) { return std::isfinite(x.Wide()); }
inline bool isnan(platform::SoftExtended x) { return std::isnan(x.Wide()); }
inline bool signbit(platform::SoftExtended x) { return std::signbit(x.Wide()); }
inline platform::SoftExtended log(platform::SoftExtended x) {
    return platform::SoftExtended(platform::soft::Log(x.Wide()));
}
inline platform::SoftExtended exp(platform::SoftExtended x) {
    return platform::SoftExtended(platform::soft::Exp(x.Wide()));
}
inline platform::SoftExtended sin(platform::SoftExtended x) {
    return platform::SoftExtended(std::sin(x.Wide()));
}
inline platform::SoftExtended cos(platform::SoftExtended x) {
    return platform::SoftExtended(std::cos(x.Wide()));
}
inline platform::SoftExtended atan(platform::SoftExtended x) {
    return platform::SoftExtended(std::atan(x.Wide()));
}

// Decimal text to 113 bits, then to 64: the program reads extended values from text only to
// tell the magnitude of a number too large or too small for a single.
inline from_chars_result from_chars(const char* first, const char* last,
                                    platform::SoftExtended& value) {
    long double wide = 0;
    const from_chars_result result = from_chars(first, last, wide);
    if (result.ec == errc()) {
        value = platform::SoftExtended(wide);
    }
    return result;
}

template <> class numeric_limits<platform::SoftExtended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr platform::SoftExtended infinity() {
        return platform::SoftExtended::Exact(numeric_limits<long double>::infinity());
    }
    static constexpr platform::SoftExtended quiet_NaN() {
        return platform::SoftExtended::Exact(numeric_limits<long double>::quiet_NaN());
    }
    static constexpr platform::SoftExtended epsilon() { return 0x1p-63; }
};

} // namespace std
