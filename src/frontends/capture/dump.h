// The text dumps of display memory: NAME.txt (mode, time, text and attributes, or the graphics
// text items), which the headless hosts write and the page answers its tests with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/seen_text.h"

namespace frontends::capture {

std::string TextDump(const platform::Display& display, std::int64_t timeMs);
std::string Cp437ToUtf8(std::string_view text);
// text between double quotes, with " and \ inside written as \" and \\.
std::string Quoted(std::string_view utf8);
// The graphics text items that can be seen, top to bottom, then left to right.
std::vector<platform::SeenText> OrderedSeenTexts(const platform::Display& display);
// One item as the dump lists it: x y colour font size "text".
std::string ItemLine(const platform::SeenText& item);

} // namespace frontends::capture
