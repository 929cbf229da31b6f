// Fixed scripts through the monkey's runner, each in a folder of its own.
#include "monkey/checked_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frontends/session/script.h"

namespace monkey {

// Runs a fixed key script through the monkey's runner and turns its verdict into test results.
// CheckedRun counts the script's keys with KeysIn, gives the run a fresh folder under TestFolder,
// and hands the same count to RunJob and Verdict. ExpectShown builds on it to search a captured
// screen.
int KeysIn(const std::string& script) {
    const auto parsed = frontends::session::ParseScript(script);
    EXPECT_EQ(parsed.error, "") << script;
    int keys = 0;
    for (const auto& item : parsed.items.list) {
        using Kind = frontends::session::ScriptItem::Kind;
        // A text counts its characters, a key or break counts one and other items none: "X^2"
        // <Enter> makes 4.
        keys += item.kind == Kind::Text
                    ? static_cast<int>(item.length)
                    : static_cast<int>(item.kind == Kind::Key || item.kind == Kind::Break);
    }
    return keys;
}

std::string TestFolder() {
    const char* given = std::getenv("MONKEY_OUT");
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // Names of parameterised tests contain slashes, which would otherwise split the name into
        // nested folders.
        c = c == '/' ? '_' : c;
    }
    const auto dir = (given != nullptr ? std::filesystem::path(given)
                                       : std::filesystem::current_path() / "test-out" / "monkey") /
                     name;
    std::filesystem::create_directories(dir);
    return dir.string();
}

Outcome CheckedRun(const std::string& what, const std::string& script, unsigned seed) {
    // Counts on across the tests of one process, so repeated runs in a test get separate folders.
    static int runs = 0;
    const int keys = KeysIn(script);
    const std::string dir = TestFolder() + "/run-" + std::to_string(++runs);
    // The count starts again with each process, so a folder of this name may remain from before.
    std::filesystem::remove_all(dir);
    Outcome outcome = RunJob({script, seed, keys, dir});
    EXPECT_EQ(Verdict(outcome, keys), "") << what << "\n" << script;
    return outcome;
}

void ExpectShown(const std::vector<ShownCase>& cases) {
    for (const ShownCase& c : cases) {
        const Outcome run = CheckedRun(c.what, c.keys);
        const auto screen = run.screens.find("shown");
        // Without a screen named shown the dump is empty, and each text in c.shown then fails.
        const std::string dump = screen == run.screens.end() ? "" : screen->second;
        for (const std::string& text : c.shown) {
            EXPECT_NE(dump.find(text), std::string::npos) << c.what << ": " << text << "\n" << dump;
        }
        for (const std::string& text : c.absent) {
            EXPECT_EQ(dump.find(text), std::string::npos) << c.what << ": " << text << "\n" << dump;
        }
    }
}

} // namespace monkey
