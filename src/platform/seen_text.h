// What the graphics text items of the display amount to for a person looking at the screen:
// the texts, and the characters of them, whose glyphs still show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display.h"

namespace platform {

struct SeenText {
    int x = 0, y = 0; // top-left pixel of its first character
    int colour = 0;
    TextFont font = TextFont::Default;
    int size = 1;
    std::uint32_t order = 0; // of the item it comes from
    std::string text;
};

// Every text item some of whose glyph pixels show: whole while none of its characters is
// wholly erased; otherwise one text per run of characters still seen, cut at the erased ones
// (blanks next to a cut dropped). In the order of the item table.
std::vector<SeenText> SeenTexts(const Display& display);

} // namespace platform
