// Prints the program's conversions and extended-precision arithmetic on a fixed set of values, so
// that the desktop and the web build can be compared line for line: reals from text and to
// text, the four operations of the extended real, and the maths routines rounded to single.
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/extended.h"

namespace {
using platform::Extended;

// Prints number conversions and arithmetic in forms that show each bit, so two builds can be
// compared as text. One generator with a fixed seed feeds ToText, Arithmetic and Routines in turn,
// while FromText uses a fixed list. Since they share this state, an extra draw or a changed loop
// count in one alters the lines of those after it. The state must not start at 0, because the
// shifts and exclusive-ors would then give 0 for ever.
std::uint32_t state = 2463534242u;
// A 32-bit xorshift generator. It uses nothing but unsigned integer operations, so the sequence is
// the same on each platform, unlike that of the library's rand.
std::uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A finite single with its exponent within spread of 1.
float RandomSingle(int spread) {
    const std::uint32_t bits = Next();
    // The biased exponent runs from 127 - spread to 127 + spread; spread 3 gives 124 to 130,
    // magnitudes from 1/8 to just under 16. Spread may be 126 at most: that gives 1 to 253, while
    // 0 would mean zero or a subnormal and 255 an infinity or NaN.
    const std::uint32_t exponent =
        static_cast<std::uint32_t>(127 - spread + Next() % (2 * spread + 1));
    float f = 0;
    // The mask keeps the sign and the 23 mantissa bits and clears the exponent, which is then put
    // in.
    const std::uint32_t pattern = (bits & 0x807FFFFFu) | (exponent << 23);
    std::memcpy(&f, &pattern, sizeof f);
    return f;
}

// The exact extended value: its 64-bit mantissa and the exponent of frexp.
void PrintExact(const char* what, Extended e) {
    // Zero, infinities and NaN have no normalised mantissa to print, so they go out as %g text.
    if (!std::isfinite(e) || e == Extended(0)) {
        std::printf("%s %g\n", what, static_cast<double>(e));
        return;
    }
    int k = 0;
    const Extended m = std::frexp(std::fabs(e), &k);
    // frexp gives m from 0.5 to below 1, so m times 2^64 has its top bit set and still fits 64
    // bits. The value 1 is 0.5 * 2^1 and prints as +8000000000000000 1.
    const auto mantissa = static_cast<unsigned long long>(std::ldexp(m, 64));
    std::printf("%s %c%016llx %d\n", what, e < Extended(0) ? '-' : '+', mantissa, k);
}

template <class T> void ReadReal(const char* kind, const char* text) {
    // A marker for failed conversions: if from_chars leaves the value alone, the line ends in
    // -e000000000000000 3, which is -7.
    T value = T(-7);
    const auto result = std::from_chars(text, text + std::strlen(text), value);
    const char* error = result.ec == std::errc()                      ? "none"
                        : result.ec == std::errc::result_out_of_range ? "range"
                                                                      : "invalid";
    // The used count shows where parsing stopped: 5 for "1.5E2x", and 1 for "5e+", whose exponent
    // is incomplete.
    std::printf("from_chars %s %-16s error=%s used=%d ", kind, text, error,
                static_cast<int>(result.ptr - text));
    PrintExact("", Extended(value));
}

void FromText() {
    // Texts at the edges: around the smallest and largest single, beyond double, special names,
    // incomplete exponents, and forms from_chars rejects, such as a leading plus sign or space.
    const char* const texts[] = {"1e-50",        "1e-40",
                                 "1.4e-45",      "7e-46",
                                 "1e39",         "3.4028235e38",
                                 "3.4028236e38", "3.40282357e38",
                                 "0e999",        "-0",
                                 "inf",          "-Infinity",
                                 "nan",          "nan(12)",
                                 "1.",           "1.e5",
                                 ".5",           "5e",
                                 "5e+",          "1e-400",
                                 "1e309",        "+1",
                                 "abc",          "1x",
                                 "  1",          "0x10",
                                 "1e5000",       "1.5E2x",
                                 "0.1",          "123456789012345678901234567890",
                                 "2.5e-7",       "-3.75e12",
                                 "9.999999e-1"};
    for (const char* text : texts) {
        ReadReal<float>("single", text);
        ReadReal<double>("double", text);
        ReadReal<Extended>("extended", text);
    }
}

void ToText() {
    // The longest text is the double with 120 decimals: sign, digit, point, 120 digits and an
    // exponent of up to five characters, 128 in all.
    char buffer[256];
    for (int i = 0; i < 60000; ++i) {
        float f = RandomSingle(i % 3 == 0 ? 126 : 20);
        if (i % 7 == 0) {
            // At a power of two the next single below is closer than the next above, a special
            // case when finding the shortest digits. The random f is dropped, but its draws still
            // advance the generator.
            f = std::ldexp(1.0f, static_cast<int>(Next() % 250) - 125); // powers of two
        }
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, f, std::chars_format::scientific);
        // to_chars writes no terminating zero, so the length is passed to printf.
        std::printf("to_chars single %.*s\n", static_cast<int>(result.ptr - buffer), buffer);
        if (i % 30 == 0) {
            result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(f),
                                   std::chars_format::scientific, 120);
            std::printf("to_chars double %.*s\n", static_cast<int>(result.ptr - buffer), buffer);
        }
    }
}

void Arithmetic() {
    for (int i = 0; i < 100000; ++i) {
        const float a = RandomSingle(40);
        const float b = RandomSingle(i % 2 == 0 ? 3 : 40);
        const float c = RandomSingle(10);
        // The cast makes the division happen in Extended; b is never zero, as RandomSingle gives
        // normal numbers.
        const Extended q = static_cast<Extended>(a) / b;
        const Extended chain = (q * c - a) / (static_cast<Extended>(b) + c) + q;
        // Not simply c: when q is much larger, low bits of c are lost in the sum, and the
        // difference shows how the addition rounded.
        const Extended cancel = (q + c) - q;
        PrintExact("quotient", q);
        PrintExact("chain", chain);
        PrintExact("cancel", cancel);
        // The value is rounded to single first; the widening to double that printf needs is exact,
        // and %a prints it without decimal rounding.
        std::printf("single %a %a\n", static_cast<double>(static_cast<float>(chain)),
                    static_cast<double>(static_cast<float>(q * q * q)));
    }
}

void Routines() {
    for (int i = 0; i < 30000; ++i) {
        const float a = RandomSingle(i % 2 == 0 ? 4 : 30);
        // Its magnitude stays below 32, so exp neither overflows nor underflows a single.
        const float small = RandomSingle(4);
        const Extended x = a;
        // The logarithm takes the absolute value because half of the range is negative; a is never
        // zero, so the result is finite.
        std::printf("routines %a %a %a %a %a %a\n", static_cast<double>(a),
                    static_cast<double>(static_cast<float>(std::log(std::fabs(x)))),
                    static_cast<double>(static_cast<float>(std::exp(Extended(small)))),
                    static_cast<double>(static_cast<float>(std::sin(x))),
                    static_cast<double>(static_cast<float>(std::cos(x))),
                    static_cast<double>(static_cast<float>(std::atan(x))));
    }
}
} // namespace

int main() {
    FromText();
    ToText();
    Arithmetic();
    Routines();
    return 0;
}
