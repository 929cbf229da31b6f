// Typed text to code page 437: UTF-8 decoded, each character looked up in the code page.
#include "frontends/sdl/key_codes.h"

#include "platform/fonts/fonts.h"

namespace frontends::sdl {

// The caller must pass at < text.size(). At least the lead byte is consumed on each call, even for
// a broken sequence, so the loop in TextToCodes ends.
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
    // Each continuation byte adds six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9. A
    // byte that does not fit is left unread, so the next call takes it as a lead.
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
    // ASCII was answered above, so only the upper half needs a search.
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (platform::fonts::Cp437Unicode[code] == codePoint) {
            return code;
        }
    }
    return 0;
}

} // namespace frontends::sdl
