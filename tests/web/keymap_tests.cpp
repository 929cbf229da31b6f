// The page's key mapping: the browser's names of key presses to the codes the window gives.
#include <gtest/gtest.h>

#include "frontends/web/keymap.h"
#include "platform/keys.h"

namespace {
using frontends::web::KeyAction;
using frontends::web::MapKey;
using frontends::web::MapNamedKey;
namespace keys = platform::keys;

// Checks that key presses named by the browser and keys named by the script come out as the same
// code and scan pairs. A table drives MapKey with the typed name, the physical key and the Alt and
// Ctrl states; a second test sends the on-screen names through MapNamedKey and uses MapKey's
// answer as the expected one. In the rows that yield a key, either the code or the scan is set and
// the other is 0.
struct Case {
    // What the press produces, which depends on the layout and on Num Lock; code below names the
    // physical key and doesn't. Numpad7 comes with "7" or with "Home".
    const char* key;
    const char* code;
    bool alt, ctrl;
    KeyAction action;
    // Compared just for rows whose action is Key; the zeros in the Break and None rows are
    // fillers.
    int expectedCode, expectedScan;
};

// With Alt the letter has to come from the physical key, as the typed character may be something
// else. Ctrl with a letter gives its place in the alphabet, so d gives 4, but Ctrl with c is a
// Break and not 3.
const Case Cases[] = {
    {"a", "KeyA", false, false, KeyAction::Key, 'a', 0},
    {"Z", "KeyZ", false, false, KeyAction::Key, 'Z', 0},
    {"7", "Numpad7", false, false, KeyAction::Key, '7', 0},           // Num Lock on: a digit
    {"Home", "Numpad7", false, false, KeyAction::Key, 0, keys::Home}, // Num Lock off
    {"Enter", "NumpadEnter", false, false, KeyAction::Key, keys::Enter, 0},
    {"Escape", "Escape", false, false, KeyAction::Key, keys::Esc, 0},
    {"Backspace", "Backspace", false, false, KeyAction::Key, keys::Backspace, 0},
    {"Tab", "Tab", false, false, KeyAction::Key, keys::Tab, 0},
    {" ", "Space", false, false, KeyAction::Key, keys::Space, 0},
    {"F1", "F1", false, false, KeyAction::Key, 0, keys::F1},
    {"F10", "F10", false, false, KeyAction::Key, 0, keys::F10},
    {"ArrowLeft", "ArrowLeft", false, false, KeyAction::Key, 0, keys::Left},
    {"PageDown", "PageDown", false, false, KeyAction::Key, 0, keys::PgDn},
    {"Delete", "Delete", false, false, KeyAction::Key, 0, keys::Del},
    {"h", "KeyH", true, false, KeyAction::Key, 0, keys::AltH},
    {"˙", "KeyH", true, false, KeyAction::Key, 0, keys::AltH}, // Alt typing another character
    {"R", "KeyR", true, false, KeyAction::Key, 0, keys::AltR},
    {"d", "KeyD", false, true, KeyAction::Key, 4, 0},
    {"c", "KeyC", false, true, KeyAction::Break, 0, 0},
    {"Pause", "Pause", false, true, KeyAction::Break, 0, 0},
    {"ArrowUp", "ArrowUp", true, false, KeyAction::None, 0, 0}, // Alt with an extended key
    {"1", "Digit1", true, false, KeyAction::None, 0, 0},
    {"Shift", "ShiftLeft", false, false, KeyAction::None, 0, 0},
    {"F11", "F11", false, false, KeyAction::None, 0, 0},
    {"é", "KeyE", false, false, KeyAction::None, 0, 0}, // beyond the characters typed
};

TEST(PageKeys, MapsAsTheWindowDoes) {
    for (const Case& c : Cases) {
        const auto mapped = MapKey({c.key, c.code, c.alt, c.ctrl});
        EXPECT_EQ(mapped.action, c.action) << c.key << " " << c.code;
        // For Break and None the action is the whole answer, so code and scan aren't looked at.
        if (c.action == KeyAction::Key) {
            EXPECT_EQ(mapped.key.code, c.expectedCode) << c.key << " " << c.code;
            EXPECT_EQ(mapped.key.scan, c.expectedScan) << c.key << " " << c.code;
        }
    }
}

// The on-screen keys, sent by their script names, give what the physical keys give.
TEST(PageKeys, OnScreenKeysMatchThePhysicalOnes) {
    const struct {
        const char* script;
        const char* browser;
    } Pairs[] = {
        {"Esc", "Escape"},     {"Enter", "Enter"},      {"Backspace", "Backspace"},
        {"Tab", "Tab"},        {"Up", "ArrowUp"},       {"Down", "ArrowDown"},
        {"Left", "ArrowLeft"}, {"Right", "ArrowRight"}, {"F1", "F1"},
        {"F2", "F2"},
    };
    for (const auto& pair : Pairs) {
        const auto named = MapNamedKey(pair.script, false);
        // The browser name serves as key and as code, which works because these keys have the same
        // name in both.
        const auto physical = MapKey({pair.browser, pair.browser, false, false});
        // Must hold before the fields are compared: two unmapped keys could agree on code and scan
        // and pass.
        ASSERT_EQ(named.action, KeyAction::Key) << pair.script;
        EXPECT_EQ(named.key.code, physical.key.code) << pair.script;
        EXPECT_EQ(named.key.scan, physical.key.scan) << pair.script;
        EXPECT_EQ(MapNamedKey(pair.script, true).action, KeyAction::None) << pair.script;
    }
    // The modifier is part of the name here, and the scan is the one the table expects for R
    // pressed with Alt.
    EXPECT_EQ(MapNamedKey("Alt-R", false).key.scan, keys::AltR);
    EXPECT_EQ(MapNamedKey("Escape", false).action, KeyAction::None); // the browser's name
    EXPECT_EQ(MapNamedKey("", false).action, KeyAction::None);
}

} // namespace
