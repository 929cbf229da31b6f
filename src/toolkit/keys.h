// Key codes as the console delivers them: ordinary keys by character code, extended keys by
// the scan code that follows a 0.
#pragma once

namespace toolkit::keys {

// Ordinary keys.
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Esc = 27;

// Scan codes of extended keys.
constexpr int AltR = 19;
constexpr int AltI = 23;
constexpr int AltP = 25;
constexpr int AltS = 31;
constexpr int AltD = 32;
constexpr int AltH = 35;
constexpr int AltC = 46;
constexpr int F1 = 59;
constexpr int F10 = 68;
constexpr int Home = 71;
constexpr int Up = 72;
constexpr int PgUp = 73;
constexpr int Left = 75;
constexpr int Right = 77;
constexpr int End = 79;
constexpr int Down = 80;
constexpr int PgDn = 81;

} // namespace toolkit::keys
