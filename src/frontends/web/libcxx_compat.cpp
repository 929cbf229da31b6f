// Reals from and to text for the web build (see libcxx_compat.h): the grammar of from_chars
// (no leading blank or plus, no hexadecimal, an exponent only with digits) is taken here, the
// conversion is left to the C library.
#include "frontends/web/libcxx_compat.h"

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithWord(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word) {
            return false;
        }
    }
    return true;
}

// Where the longest real at first ends (first when there is none), and whether it is a
// number (not INF or NaN) with a digit other than 0.
struct Scanned {
    const char* end;
    bool number;
    bool nonZero;
};

Scanned Scan(const char* first, const char* last) {
    const char* p = first;
    if (p != last && *p == '-') {
        ++p;
    }
    if (StartsWithWord(p, last, "infinity")) {
        return {p + 8, false, false};
    }
    if (StartsWithWord(p, last, "inf")) {
        return {p + 3, false, false};
    }
    if (StartsWithWord(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (IsDigit(*q) || *q == '_' || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z'))) {
                ++q;
            }
            if (q != last && *q == ')') {
                p = q + 1;
            }
        }
        return {p, false, false};
    }
    bool digits = false;
    bool nonZero = false;
    for (; p != last && IsDigit(*p); ++p) {
        digits = true;
        nonZero = nonZero || *p != '0';
    }
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p) {
            digits = true;
            nonZero = nonZero || *p != '0';
        }
    }
    if (!digits) {
        return {first, false, false};
    }
    if (p != last && (*p | 0x20) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    return {p, true, nonZero};
}

template <class T> T Convert(const char* text);
template <> float Convert<float>(const char* text) { return std::strtof(text, nullptr); }
template <> double Convert<double>(const char* text) { return std::strtod(text, nullptr); }
template <> long double Convert<long double>(const char* text) {
    return std::strtold(text, nullptr);
}

// A result that rounds to INF or to zero from a number that is neither is out of range, and
// value is left as it was.
template <class T> from_chars_result FromChars(const char* first, const char* last, T& value) {
    const Scanned scanned = Scan(first, last);
    if (scanned.end == first) {
        return {first, errc::invalid_argument};
    }
    const std::string text(first, scanned.end);
    const T result = Convert<T>(text.c_str());
    if (scanned.number && (std::isinf(result) || (result == 0 && scanned.nonZero))) {
        return {scanned.end, errc::result_out_of_range};
    }
    value = result;
    return {scanned.end, errc()};
}

to_chars_result Put(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, errc()};
}
} // namespace

from_chars_result from_chars(const char* first, const char* last, float& value, chars_format) {
    return FromChars(first, last, value);
}
from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
    return FromChars(first, last, value);
}
from_chars_result from_chars(const char* first, const char* last, long double& value,
                             chars_format) {
    return FromChars(first, last, value);
}

to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    char text[64];
    if (!std::isfinite(value)) {
        const int length = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return Put(first, last, text, length);
    }
    // The fewest digits that read back as value; of the texts of that length that do, the one
    // nearest to value. Next to a power of two the nearest text of a length can miss where a
    // neighbour of it reads back, so the neighbours are tried too.
    for (int precision = 0; precision < 9; ++precision) {
        int length =
            std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) {
            return Put(first, last, text, length);
        }
        char* mark = std::strchr(text, 'e');
        const double nearest = std::strtod(text, nullptr);
        const double step = std::pow(10.0, std::atoi(mark + 1) - precision);
        for (const double other : {nearest - step, nearest + step}) {
            char candidate[64];
            const int n = std::snprintf(candidate, sizeof candidate, "%.*e", precision, other);
            if (std::strtof(candidate, nullptr) == value) {
                return Put(first, last, candidate, n);
            }
        }
    }
    const int length = std::snprintf(text, sizeof text, "%.8e", static_cast<double>(value));
    return Put(first, last, text, length);
}

to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
    char text[512];
    const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
    return Put(first, last, text, length);
}

} // namespace std

#endif
