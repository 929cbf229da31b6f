// Fixed and scientific forms of single reals. The digits come from std::to_chars on the
// exact widened value, which rounds correctly in decimal and ignores the locale.
#include "toolkit/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace toolkit {

namespace {
constexpr int MaxField = 80;
constexpr int MaxDecimals = 40;         // a 36-digit integer part still fits in MaxField
constexpr int DefaultField = 23;
constexpr int ExponentDigits = 4;
constexpr int FixedFallbackDigits = 18;
// No single real lies between 10^36 and the double nearest to it, so this bound is exact.
constexpr double FixedLimit = 1e36;

std::string PadLeft(std::string text, int width) {
    width = std::min(width, MaxField);
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

// " d.ddddE+xxxx" or "-d.ddddE-xxxx" with digits significant digits (at least 2).
std::string Scientific(double value, int digits) {
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    std::string out;
    if (!mantissa.empty() && mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    } else {
        out += ' ';
    }
    out += mantissa;
    out += 'E';
    // to_chars writes the exponent as "e+dd" or "e-dd".
    std::string_view exponent = text.substr(e + 1);
    out += exponent.front();
    exponent.remove_prefix(1);
    int magnitude = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), magnitude);
    char expDigits[ExponentDigits];
    for (int i = ExponentDigits - 1; i >= 0; --i) {
        expDigits[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    out.append(expDigits, ExponentDigits);
    return out;
}

std::string Fixed(double value, int decimals) {
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer, static_cast<std::size_t>(result.ptr - buffer));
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
    return width <= 0 ? text : PadLeft(std::move(text), width);
}

} // namespace toolkit
