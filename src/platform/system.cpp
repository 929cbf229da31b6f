// Time of day, the random generator and locale-independent number conversion.
#include "platform/system.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/extended.h"
#include "platform/machine.h"

namespace platform {

TimeOfDay ReadClock() { return CurrentHost().Clock(); }

void SeedRandom(unsigned seed) { Pc().randomState = seed; }

void Randomize() {
    const std::int64_t fixed = CurrentHost().RandomSeed();
    if (fixed >= 0) {
        SeedRandom(static_cast<unsigned>(fixed));
        return;
    }
    const TimeOfDay now = ReadClock();
    SeedRandom(static_cast<unsigned>(((now.hours * 60 + now.minutes) * 60 + now.seconds) * 100 +
                                     now.hundredths));
}

int RandomBelow(int n) {
    if (n <= 0) {
        return 0;
    }
    // xorshift on the 32-bit state, then scaled without modulo bias worth noticing here.
    std::uint32_t x = Pc().randomState * 2654435761u + 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    Pc().randomState = x;
    return static_cast<int>((static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(n)) >> 32);
}

namespace {
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Steps i over a sign, if one stands there.
void SkipSign(std::string_view t, std::size_t& i) {
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
}

// Steps i over the digits that stand there; how many.
std::size_t SkipDigits(std::string_view t, std::size_t& i) {
    const std::size_t first = i;
    while (i < t.size() && IsDigit(t[i])) {
        ++i;
    }
    return i - first;
}

// sign? (digits ('.' digits?)? | '.' digits) (('E'|'e') sign? digits)?
bool IsRealText(std::string_view t) {
    std::size_t i = 0;
    SkipSign(t, i);
    std::size_t digits = SkipDigits(t, i);
    if (i < t.size() && t[i] == '.') {
        ++i;
        digits += SkipDigits(t, i);
    }
    if (digits == 0) {
        return false;
    }
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        SkipSign(t, i);
        if (SkipDigits(t, i) == 0) {
            return false;
        }
    }
    return i == t.size();
}

// Correctly rounded conversion of a real text into T; nullopt when the text is not a real or
// its value is beyond T's range.
template <typename T> std::optional<T> ConvertReal(std::string_view text) {
    text = Trim(text);
    if (!IsRealText(text)) {
        return std::nullopt;
    }
    if (text.front() == '+') {
        text.remove_prefix(1);
    }
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for T underflows to zero; too large is refused.
        Extended wide = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), wide);
        const bool tiny = result.ec == std::errc() && std::fabs(wide) < 1;
        return tiny ? std::optional<T>(T(0)) : std::nullopt;
    }
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
} // namespace

std::optional<double> TextToReal(std::string_view text) { return ConvertReal<double>(text); }

std::optional<float> TextToSingle(std::string_view text) { return ConvertReal<float>(text); }

std::optional<long> TextToInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
