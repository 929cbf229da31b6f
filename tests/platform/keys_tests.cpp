// The one table of key codes: every name a script or a frontend uses gives the console's codes.
#include "platform/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {
namespace keys = platform::keys;

TEST(Keys, NamesGiveTheConsoleCodes) {
    struct Case {
        const char* name;
        int code;
        int scan;
    };
    // Keys with a character have a code and scan 0. The others have code 0 and are told apart by
    // scan alone. Ctrl letters count from A as 1, so Ctrl-H gives 8, the same pair as Backspace.
    const Case cases[] = {
        {"Enter", 13, 0}, {"Esc", 27, 0},    {"Backspace", 8, 0}, {"Tab", 9, 0},
        {"Space", 32, 0}, {"Up", 0, 72},     {"Down", 0, 80},     {"Left", 0, 75},
        {"Right", 0, 77}, {"Home", 0, 71},   {"End", 0, 79},      {"PgUp", 0, 73},
        {"PgDn", 0, 81},  {"Ins", 0, 82},    {"Del", 0, 83},      {"F1", 0, 59},
        {"F2", 0, 60},    {"F9", 0, 67},     {"F10", 0, 68},      {"Ctrl-A", 1, 0},
        {"Ctrl-H", 8, 0}, {"Ctrl-Z", 26, 0},
    };
    for (const Case& c : cases) {
        const auto key = keys::KeyByName(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(key->code, c.code) << c.name;
        EXPECT_EQ(key->scan, c.scan) << c.name;
    }
}

TEST(Keys, AltLettersFollowTheThreeLetterRowsOfThePcKeyboard) {
    struct Row {
        const char* letters;
        int firstScan;
    };
    // Scan codes run on without gaps within a row, so the first is enough: R, at index 3 of the
    // top row, is 16 + 3 = 19.
    const Row rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}};
    int letters = 0;
    for (const Row& row : rows) {
        for (int i = 0; row.letters[i] != '\0'; ++i, ++letters) {
            const char letter = row.letters[i];
            const std::string name = std::string("Alt-") + letter;
            const auto key = keys::KeyByName(name);
            ASSERT_TRUE(key.has_value()) << name;
            EXPECT_EQ(key->code, 0) << name;
            EXPECT_EQ(key->scan, row.firstScan + i) << name;
            EXPECT_EQ(keys::AltScan(letter), row.firstScan + i) << name;
            EXPECT_EQ(keys::AltScan(static_cast<char>(letter - 'A' + 'a')), row.firstScan + i)
                << name << " typed in lower case";
        }
    }
    // Guards the table above: 10 + 9 + 7 letters make the whole alphabet.
    EXPECT_EQ(letters, 26);
    // @ and [ are the ASCII neighbours of A and Z, so a range check that is off by one would show
    // here. 0 means that there is no such code.
    for (char other : {'1', ';', ' ', '@', '['}) {
        EXPECT_EQ(keys::AltScan(other), 0) << other;
        EXPECT_EQ(keys::CtrlCode(other), 0) << other;
    }
}

TEST(Keys, OtherNamesAreNotKeys) {
    // Names must match exactly, in case and length. Alt-a is refused as a name although AltScan
    // accepts a lower-case letter, and F10 is the last function key.
    const char* const names[] = {"",      "enter", "F0",      "F01",       "F11",    "F1 ",
                                 "Alt-a", "Alt-1", "Alt-",    "Alt-AB",    "Ctrl-a", "Ctrl-1",
                                 "Ctrl-", "AltH",  "Shift-A", "Ctrl-Break"};
    for (const char* name : names) {
        EXPECT_FALSE(keys::KeyByName(name).has_value()) << '"' << name << '"';
    }
}

} // namespace
