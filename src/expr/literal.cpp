// Literal conversion: the syntax is checked here, the rounding is left to std::from_chars,
// which never consults the locale.
#include "expr/literal.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace expr {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr long ExponentClamp = 100000;

} // namespace

bool ConvertLiteral(std::string_view text, float& value) {
    // literal = [digits] ["." [digits]] ["E" ["+" | "-"] digits]
    std::size_t pos = 0;
    const std::size_t intStart = pos;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
    }
    const std::string_view intPart = text.substr(intStart, pos - intStart);
    bool point = false;
    std::string_view fracPart;
    if (pos < text.size() && text[pos] == '.') {
        point = true;
        const std::size_t fracStart = ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
        }
        fracPart = text.substr(fracStart, pos - fracStart);
    }
    if (intPart.empty() && fracPart.empty() && !point) {
        return false;
    }
    long exponent = 0;
    if (pos < text.size() && text[pos] == 'E') {
        ++pos;
        bool negative = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negative = text[pos] == '-';
            ++pos;
        }
        const std::size_t expStart = pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            // Saturate: anything this large is out of the single range whatever the mantissa.
            exponent = std::min(exponent * 10 + (text[pos] - '0'), ExponentClamp);
            ++pos;
        }
        if (pos == expStart) {
            return false;
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    if (pos != text.size()) {
        return false;
    }

    // Decimal order of the leading non-zero digit; none means the value is zero.
    long order = 0;
    bool nonZero = false;
    for (std::size_t i = 0; i < intPart.size() && !nonZero; ++i) {
        if (intPart[i] != '0') {
            nonZero = true;
            order = static_cast<long>(intPart.size() - i) - 1;
        }
    }
    for (std::size_t i = 0; i < fracPart.size() && !nonZero; ++i) {
        if (fracPart[i] != '0') {
            nonZero = true;
            order = -static_cast<long>(i) - 1;
        }
    }
    if (!nonZero) {
        value = 0.0f;
        return true;
    }

    std::string canonical(intPart.empty() ? std::string_view("0") : intPart);
    if (!fracPart.empty()) {
        canonical += '.';
        canonical += fracPart;
    }
    canonical += 'E';
    canonical += std::to_string(exponent);
    float converted = 0.0f;
    const auto [end, ec] =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), converted);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports, without a value, results that round to INF or to zero.
        converted = order + exponent >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc{} || end != canonical.data() + canonical.size()) {
        return false;
    }
    value = converted;
    return true;
}

} // namespace expr
