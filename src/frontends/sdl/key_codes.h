// The console's codes for the characters the window's keyboard types: code page 437 codes of
// UTF-8 text. (The codes of the other keys are the platform's, platform/keys.h.)
#pragma once

#include <cstddef>
#include <string_view>

namespace frontends::sdl {

// One code point from UTF-8 at text[at], advancing at; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& at);
// The code page 437 code (32..255) that shows the character, or 0 when there is none.
int Cp437Code(char32_t codePoint);

// Calls deliver(code) for each character of utf8 that has a code page 437 code.
template <typename Deliver> void TextToCodes(std::string_view utf8, Deliver deliver) {
    std::size_t at = 0;
    while (at < utf8.size()) {
        const int code = Cp437Code(NextCodePoint(utf8, at));
        if (code != 0) {
            deliver(code);
        }
    }
}

} // namespace frontends::sdl
