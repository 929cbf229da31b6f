// The 8-character cell form of a coefficient, cut from ten significant digits of the decimal
// the single stands for: the shortest one that converts back to it, padded with zeros. The
// digits of its exact binary value would show 0.7 as 0.699999 and 0.001234 as 0.001233.
#include "topics/linear/cell_format.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <string_view>

#include "toolkit/format.h"

namespace topics::linear {

namespace {
constexpr std::size_t SignificantDigits = 10;
constexpr int ShortWidth = 10; // " d.dE+xxxx": two significant digits
constexpr std::string_view LeadingZeros = "0.000000";

struct Conversion {
    bool negative;
    std::string digits; // the ten significant digits, no point
    int exponent;
};

// x finite and not zero.
Conversion Convert(float x) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::scientific); // "-d.ddde-xx"
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Conversion c{text.front() == '-', {}, 0};
    if (c.negative) {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (const char ch : text.substr(0, e)) {
        if (ch != '.') {
            c.digits += ch;
        }
    }
    assert(c.digits.size() <= SignificantDigits);
    c.digits.resize(SignificantDigits, '0');
    std::string_view exponent = text.substr(e + 1);
    const bool negativeExponent = exponent.front() == '-';
    exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), c.exponent);
    if (negativeExponent) {
        c.exponent = -c.exponent;
    }
    return c;
}

bool InFixedRange(const Conversion& c) {
    return c.negative ? c.exponent >= -3 && c.exponent <= 6 : c.exponent >= -4 && c.exponent <= 7;
}

std::string Fixed(const Conversion& c) {
    std::string text;
    if (c.exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(c.exponent + 1);
        text = c.digits.substr(0, integerDigits) + "." + c.digits.substr(integerDigits);
    } else {
        text = std::string(LeadingZeros.substr(0, static_cast<std::size_t>(1 - c.exponent))) +
               c.digits;
    }
    if (c.negative) {
        text.insert(0, 1, '-');
    }
    if (text.find('.') < CellWidth) {
        // Right-aligns the number, dropping the trailing zeros that would fall in the cell.
        while (text[CellWidth - 1] == '0') {
            text.insert(0, 1, ' ');
        }
        if (text[CellWidth - 1] == '.') {
            text.insert(0, 1, ' ');
        }
    }
    return text.substr(0, CellWidth);
}

// " d.dE+xx": the 4-digit exponent of the scientific form shortened to the two a single needs.
std::string Short(float x) {
    const std::string text = toolkit::FormatReal(x, ShortWidth, -1);
    assert(text.size() == ShortWidth && text.compare(6, 2, "00") == 0);
    return text.substr(0, 6) + text.substr(8);
}
} // namespace

std::string FormatCell(float x) {
    if (x == 0) {
        return "       0";
    }
    if (!std::isfinite(x)) {
        return toolkit::FormatReal(x, CellWidth, -1);
    }
    const Conversion c = Convert(x);
    return InFixedRange(c) ? Fixed(c) : Short(x);
}

} // namespace topics::linear
