// What the program takes from the C++20 standard library and the standard library of Debian's
// Emscripten (libc++ 13) lacks: std::bit_cast, and from_chars and to_chars for reals. The web
// build includes this header in every file; the reals are converted by the C library (correctly
// rounded both ways), with the results and errors that the desktop's library gives.
#pragma once

#include <charconv>
#include <cstring>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

from_chars_result from_chars(const char* first, const char* last, float& value,
                             chars_format format = chars_format::general);
from_chars_result from_chars(const char* first, const char* last, double& value,
                             chars_format format = chars_format::general);
from_chars_result from_chars(const char* first, const char* last, long double& value,
                             chars_format format = chars_format::general);

// The shortest text that reads back as value, in the scientific format (the only one asked for).
to_chars_result to_chars(char* first, char* last, float value, chars_format format);
// value with precision digits after the point, in the scientific format.
to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision);

} // namespace std

#endif
