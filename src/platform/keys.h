// The console's key codes, held once for every layer: the toolkit's key names, the headless
// host's script names and the keyboards of the window and the browser all come from here. An
// ordinary key is one code; an extended key is 0 followed by its PC scan code.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace platform::keys {

// Ordinary keys.
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Esc = 27;
constexpr int Space = 32;

// Scan codes of the extended keys. Alt with a letter gives the scan code of that letter's key,
// so the Alt letters run along the keyboard's three letter rows.
// clang-format off
enum Scan : int {
    AltQ = 16, AltW, AltE, AltR, AltT, AltY, AltU, AltI, AltO, AltP,
    AltA = 30, AltS, AltD, AltF, AltG, AltH, AltJ, AltK, AltL,
    AltZ = 44, AltX, AltC, AltV, AltB, AltN, AltM,
    F1 = 59, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home = 71, Up, PgUp,
    Left = 75,
    Right = 77,
    End = 79, Down, PgDn, Ins, Del,
};
// clang-format on
static_assert(AltP == 25 && AltL == 38 && AltM == 50 && F10 == 68 && PgUp == 73 && Del == 83);

// The scan codes of Alt-A .. Alt-Z, in the order of the alphabet.
inline constexpr int AltLetterScans[26] = {
    AltA, AltB, AltC, AltD, AltE, AltF, AltG, AltH, AltI, AltJ, AltK, AltL, AltM,
    AltN, AltO, AltP, AltQ, AltR, AltS, AltT, AltU, AltV, AltW, AltX, AltY, AltZ,
};

// Scan code of Alt with the letter ('A'..'Z' or 'a'..'z'); 0 for any other character.
constexpr int AltScan(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return AltLetterScans[letter - 'a'];
    }
    if (letter >= 'A' && letter <= 'Z') {
        return AltLetterScans[letter - 'A'];
    }
    return 0;
}

// Code of Ctrl with the letter ('A'..'Z' or 'a'..'z'): 1..26; 0 for any other character.
constexpr int CtrlCode(char letter) {
    if (letter >= 'a' && letter <= 'z') {
        return letter - 'a' + 1;
    }
    if (letter >= 'A' && letter <= 'Z') {
        return letter - 'A' + 1;
    }
    return 0;
}

struct NamedKey {
    std::string_view name;
    KeyStroke key; // {code, 0} for an ordinary key, {0, scan} for an extended one
};

// The keys known by a name of their own, as a key script writes them between < and >.
inline constexpr NamedKey NamedKeys[] = {
    {"Enter", {Enter, 0}}, {"Esc", {Esc, 0}},     {"Backspace", {Backspace, 0}},
    {"Tab", {Tab, 0}},     {"Space", {Space, 0}}, {"Up", {0, Up}},
    {"Down", {0, Down}},   {"Left", {0, Left}},   {"Right", {0, Right}},
    {"Home", {0, Home}},   {"End", {0, End}},     {"PgUp", {0, PgUp}},
    {"PgDn", {0, PgDn}},   {"Ins", {0, Ins}},     {"Del", {0, Del}},
    {"F1", {0, F1}},       {"F2", {0, F2}},       {"F3", {0, F3}},
    {"F4", {0, F4}},       {"F5", {0, F5}},       {"F6", {0, F6}},
    {"F7", {0, F7}},       {"F8", {0, F8}},       {"F9", {0, F9}},
    {"F10", {0, F10}},
};

// The key a name stands for: a name of NamedKeys, "Alt-A" .. "Alt-Z" or "Ctrl-A" .. "Ctrl-Z"
// (capital letters only); nothing for any other text.
std::optional<KeyStroke> KeyByName(std::string_view name);

} // namespace platform::keys
