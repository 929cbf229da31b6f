// The headless host's screen dumps: NAME.txt (mode, time, text and attributes, or the
// graphics text items) and NAME.png (exactly what a person would see).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/seen_text.h"

namespace frontends::headless {

std::string TextDump(const platform::Display& display, std::int64_t timeMs);
std::string Cp437ToUtf8(std::string_view text);
// text between double quotes, with " and \ inside written as \" and \\.
std::string Quoted(std::string_view utf8);
// The graphics text items that can be seen, top to bottom, then left to right.
std::vector<platform::SeenText> OrderedSeenTexts(const platform::Display& display);
// One item as the dump lists it: x y colour font size "text".
std::string ItemLine(const platform::SeenText& item);
// Writes the picture with blinking text in its visible phase; false when the file cannot be
// written, with why set to the reason.
bool WritePng(const platform::Display& display, const std::string& path, std::string& why);

} // namespace frontends::headless
