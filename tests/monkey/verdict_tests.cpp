// The monkey's own checks: what each kind of bad outcome is called, the misplaced title that
// shows a scrolled screen, and the shrinking of a failing run to the keys that matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "monkey/checked_run.h"
#include "monkey/host.h"
#include "monkey/keys.h"
#include "monkey/run.h"
#include "monkey/shrink.h"
#include "platform/display.h"

namespace {
using namespace monkey;

// A run that kept every rule: all of its 100 keys read in a minute of program time.
Outcome Sound() {
    Outcome outcome;
    outcome.reported = true;
    outcome.exitStatus = 0;
    outcome.code = 0;
    outcome.keysRead = 100;
    outcome.scriptDone = true;
    outcome.timeMs = 60000;
    outcome.cpuMs = 100;
    return outcome;
}

TEST(MonkeyVerdict, EachBrokenRuleHasItsKind) {
    struct Case {
        const char* kind;
        void (*spoil)(Outcome&);
    };
    const Case cases[] = {
        {"", [](Outcome&) {}},
        {"hang", [](Outcome& o) { o.killed = true; }},
        {"hang", [](Outcome& o) { o.stopped = "spun: 5000 ms"; }},
        {"crash", [](Outcome& o) { o.exitStatus = 23; }}, // LeakSanitizer's status
        {"crash", [](Outcome& o) { o.exitStatus = -1, o.signal = 6; }},
        {"crash", [](Outcome& o) { o.reported = false; }},
        {"stuck", [](Outcome& o) { o.stopped = "no key read for 600 s"; }},
        {"endless", [](Outcome& o) { o.code = 4; }},
        {"crash", [](Outcome& o) { o.code = 1; }},
        {"unread", [](Outcome& o) { o.scriptDone = false; }},
        // Ended by itself: Exit in the main menu with keys left over.
        {"", [](Outcome& o) { o.scriptDone = false, o.lastKeyInMenu = true; }},
        {"", [](Outcome& o) { o.scriptDone = false, o.code = 255; }},
        {"scrolled", [](Outcome& o) { o.scrolledLines = 1; }},
        {"title", [](Outcome& o) { o.titleFault = "Calvantor on row 2"; }},
        {"offscreen", [](Outcome& o) { o.offScreen = 3; }},
        {"slow", [](Outcome& o) { o.cpuMs = 60000; }},
    };
    for (const Case& c : cases) {
        Outcome outcome = Sound();
        c.spoil(outcome);
        const std::string verdict = Verdict(outcome, 100);
        EXPECT_EQ(verdict.empty() ? "" : KindOf(verdict), c.kind) << verdict;
    }
}

TEST(MonkeyTitles, ATitleOffItsRowShowsAScrolledScreen) {
    platform::Display display;
    auto write = [&display](int row, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            display.text[row - 1][20 + i].ch = static_cast<std::uint8_t>(text[i]);
        }
    };
    write(3, "Calvantor");
    write(6, "Ver 1.3");
    EXPECT_EQ(MisplacedTitle(display), "");
    EXPECT_TRUE(ShowsMainMenu(display));
    write(3, "         ");
    write(2, "Calvantor");
    EXPECT_EQ(MisplacedTitle(display), "Calvantor on row 2");
    EXPECT_FALSE(ShowsMainMenu(display));
    display.mode = platform::Mode::Graphics;
    EXPECT_EQ(MisplacedTitle(display), "") << "only the text screen has titles on rows";
}

TEST(MonkeyShrink, KeepsOnlyTheKeysTheFailureNeeds) {
    // At the longest pause the quicksort of random values runs on for hours after its
    // last key: endless. The visit to the first topic's form before does not matter.
    std::vector<std::string> items = {"<Enter>", "\"X^2\"", "<Enter>", "<Esc>", "\"y\""};
    for (const char* key : {"<Down>", "<Down>", "<Down>", "<Down>", "<Enter>", "wait 2000", "\"8\"",
                            "<F2>", "wait 3000"}) {
        items.emplace_back(key);
    }
    const std::size_t needed = items.size() - 5;
    for (int i = 0; i < 60; ++i) {
        items.emplace_back("<Down>");
    }
    int keys = 0;
    for (const std::string& item : items) {
        keys += KeysOf(item);
    }
    const std::string dir = TestFolder();
    const std::string verdict = Verdict(RunJob({ScriptText(items), 1, keys, dir + "/full"}), keys);
    ASSERT_EQ(KindOf(verdict), "endless") << verdict;
    const Shrunk shrunk = Shrink(items, 1, "endless", dir + "/shrink", 400);
    EXPECT_EQ(KindOf(shrunk.verdict), "endless");
    EXPECT_LT(shrunk.items.size(), needed + 60);
    EXPECT_EQ(std::count(shrunk.items.begin(), shrunk.items.end(), "\"X^2\""), 0);
    // The saved script, comments and all, fails the same way again.
    std::ifstream saved(SaveFailure(dir + "/saved.keys", shrunk.items, 1, shrunk.verdict));
    std::ostringstream script;
    script << saved.rdbuf();
    const int savedKeys = KeysIn(script.str());
    EXPECT_EQ(KindOf(Verdict(RunJob({script.str(), 1, savedKeys, dir + "/again"}), savedKeys)),
              "endless");
}

} // namespace
