// The cell form is cut from the 10-digit scientific text of the value, so a cell never shows
// a digit the scientific form would not.
#include "topics/linear/cell_format.h"

#include <cassert>
#include <cmath>
#include <string_view>

#include "toolkit/format.h"

namespace topics::linear {

namespace {
constexpr int ConversionWidth = 18; // " d.dddddddddE+xxxx": ten significant digits
constexpr int ShortWidth = 10;      // " d.dE+xxxx": two significant digits
constexpr std::string_view LeadingZeros = "0.000000";

struct Conversion {
    bool negative;
    std::string digits; // the ten significant digits, no point
    int exponent;
};

Conversion Convert(float x) {
    const std::string text = toolkit::FormatReal(x, ConversionWidth, -1);
    assert(text.size() == ConversionWidth && text[2] == '.' && text[12] == 'E');
    const int magnitude = std::stoi(text.substr(14));
    return {text[0] == '-', text.substr(1, 1) + text.substr(3, 9),
            text[13] == '-' ? -magnitude : magnitude};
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
