// Alt-letter scan codes follow the letters' places on the PC keyboard's three letter rows.
#include "frontends/sdl/key_codes.h"

#include "platform/fonts/fonts.h"

namespace frontends::sdl {

namespace {
struct LetterRow {
    std::string_view letters;
    int firstScan;
};
constexpr LetterRow LetterRows[] = {{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}};
} // namespace

int AltLetterScan(char letter) {
    const char lower =
        (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
    for (const LetterRow& row : LetterRows) {
        const std::size_t at = row.letters.find(lower);
        if (at != std::string_view::npos) {
            return row.firstScan + static_cast<int>(at);
        }
    }
    return 0;
}

char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t Broken = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at++]);
    int extra = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return Broken;
    }
    for (int i = 0; i < extra; ++i) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return Broken;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return value;
}

int Cp437Code(char32_t codePoint) {
    if (codePoint >= 0x20 && codePoint < 0x7F) {
        return static_cast<int>(codePoint);
    }
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (platform::fonts::Cp437Unicode[code] == codePoint) {
            return code;
        }
    }
    return 0;
}

} // namespace frontends::sdl
