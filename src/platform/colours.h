// The sixteen PC colours by the names the screens are described in, and the text attribute's
// blink bit: a text foreground of Blink + colour blinks (Blink + LightRed is 28).
#pragma once

namespace platform::colours {

constexpr int Black = 0;
constexpr int Blue = 1;
constexpr int Green = 2;
constexpr int Cyan = 3;
constexpr int Red = 4;
constexpr int Magenta = 5;
constexpr int Brown = 6;
constexpr int LightGrey = 7;
constexpr int DarkGrey = 8;
constexpr int LightBlue = 9;
constexpr int LightGreen = 10;
constexpr int LightCyan = 11;
constexpr int LightRed = 12;
constexpr int LightMagenta = 13;
constexpr int Yellow = 14;
constexpr int White = 15;

constexpr int Blink = 16;

} // namespace platform::colours
