// Fixed and scientific forms of single reals. The digits are the exact decimal expansion of
// the widened value (std::to_chars, which ignores the locale), rounded here half away from
// zero at the last digit shown.
#include "toolkit/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace toolkit {

namespace {
constexpr int MaxField = 80;
constexpr int MaxDecimals = 40; // a 36-digit integer part still fits in MaxField
constexpr int DefaultField = 23;
constexpr int ExponentDigits = 4;
constexpr int FixedFallbackDigits = 18;
// No single real lies between 10^36 and the double nearest to it, so this bound is exact.
constexpr double FixedLimit = 1e36;
// A single real has at most 112 significant decimal digits, so this many are exact; the most
// ever shown is 76 (36 integer digits and 40 decimals), plus the one that decides rounding.
constexpr int ExactDigitCount = 121;

// value = digits[0].digits[1]digits[2]... x 10^exponent, every digit exact.
struct Expansion {
    bool negative = false;
    char digits[ExactDigitCount] = {};
    int exponent = 0;
};

Expansion Expand(double value) {
    char buffer[ExactDigitCount + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, ExactDigitCount - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Expansion e;
    if (text.front() == '-') {
        e.negative = true;
        text.remove_prefix(1);
    }
    // "d.ddd...e+xx"
    e.digits[0] = text[0];
    std::copy_n(text.data() + 2, ExactDigitCount - 1, e.digits + 1);
    text.remove_prefix(static_cast<std::size_t>(ExactDigitCount) + 2);
    const bool negativeExponent = text[0] == '-';
    text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), e.exponent);
    if (negativeExponent) {
        e.exponent = -e.exponent;
    }
    return e;
}

// The first count digits (count >= 0) rounded by the digit after them; "1" is put in front
// when the rounding carries out of the first digit.
std::string RoundedDigits(const Expansion& e, int count) {
    std::string kept(e.digits, static_cast<std::size_t>(count));
    if (e.digits[count] >= '5') {
        int i = count - 1;
        for (; i >= 0 && kept[i] == '9'; --i) {
            kept[i] = '0';
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    return kept;
}

std::string PadLeft(std::string text, int width) {
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// " d.ddddE+xxxx" or "-d.ddddE-xxxx" with digits significant digits (2 or more).
std::string Scientific(double value, int digits) {
    const Expansion e = Expand(value);
    std::string kept = RoundedDigits(e, digits);
    int exponent = e.exponent;
    if (static_cast<int>(kept.size()) > digits) {
        kept.pop_back(); // 9.99.. became 10.0..: one more power of ten
        ++exponent;
    }
    std::string out(1, e.negative ? '-' : ' ');
    out += kept[0];
    out += '.';
    out.append(kept, 1);
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = std::abs(exponent);
    char expDigits[ExponentDigits];
    for (int i = ExponentDigits - 1; i >= 0; --i) {
        expDigits[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    out.append(expDigits, ExponentDigits);
    return out;
}

// "-" when below zero, the integer digits (0 when below 1), then "." and decimals digits.
std::string Fixed(double value, int decimals) {
    const Expansion e = Expand(value);
    // Digits from the first significant one down to the place 10^-decimals.
    const int count = e.exponent + 1 + decimals;
    std::string digits = count >= 0 ? RoundedDigits(e, count) : std::string();
    if (static_cast<int>(digits.size()) < decimals + 1) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
    }
    return e.negative ? "-" + digits : digits;
}
} // namespace

std::string FormatReal(float x, int width, int decimals) {
    const int field = width <= 0 ? DefaultField : std::min(width, MaxField);
    if (std::isnan(x)) {
        return PadLeft("NAN", field);
    }
    if (std::isinf(x)) {
        return PadLeft(x < 0 ? "-INF" : "INF", field);
    }
    // A negative zero shows no sign: only values below zero do.
    const double value = x == 0 ? 0.0 : static_cast<double>(x);
    if (width <= 0 || decimals < 0) {
        return PadLeft(Scientific(value, std::max(field - 8, 2)), field);
    }
    if (std::fabs(value) >= FixedLimit) {
        return PadLeft(Scientific(value, FixedFallbackDigits), field);
    }
    return PadLeft(Fixed(value, std::min(decimals, MaxDecimals)), field);
}

std::string FormatInt(long n, int width) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    std::string text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    return width <= 0 ? text : PadLeft(std::move(text), std::min(width, MaxField));
}

} // namespace toolkit
