// The headless host's screen dumps: NAME.txt (mode, time, text and attributes, or the
// graphics text items) and NAME.png (exactly what a person would see).
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace frontends::headless {

std::string TextDump(const platform::Display& display, std::int64_t timeMs);
std::string Cp437ToUtf8(std::string_view text);
// Writes the picture with blinking text in its visible phase; false when the file cannot be
// written, with why set to the reason.
bool WritePng(const platform::Display& display, const std::string& path, std::string& why);

} // namespace frontends::headless
