// Random keys through the searching section: whatever is typed into its menus, word lists,
// tokens and animations, it neither crashes nor hangs, and reads every key.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/headless_run.h"

namespace {

// "0" is left out so the run stays in the section; "1" and F1/F2 get it into runs, the long
// items type several words or a token at once.
// clang-format off
const char* const Keys[] = {
    "\"1\"", "\"1\"", "\"5\"", "<F1>", "<F1>", "<F2>", "<F2>", "<F3>", "<Enter>", "<Enter>",
    "<Backspace>", "<Up>", "<Down>", "<Left>", "<Esc>", "<Tab>", "\"a\"", "\"Zebra\"",
    "\"abcdefghijklmnopqrstuvwxyz\"", "\"w\" <Enter> \"w\" <Enter> \"w\" <Enter>",
    "<Up> <Up> <Up> <Up> <Up>", "<Down> <Down> <Down>",
};
// clang-format on

std::string RandomScript(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Keys) - 1);
    std::string script = "<Up> <Up> <Enter> ";
    for (int i = 0; i < count; ++i) {
        script += Keys[pick(random)];
        script += ' ';
    }
    return script;
}

TEST(SearchRandomKeys, NeverCrashOrHangAndEveryKeyIsRead) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const std::string script = RandomScript(seed, 300);
        const auto run = testing_support::RunHeadless(script, "--seed " + std::to_string(seed));
        EXPECT_EQ(run.status, 0) << "seed " << seed << ": " << run.stderrText << "\n" << script;
        EXPECT_EQ(run.stderrText, "") << "seed " << seed;
        const std::string dump = run.Dump("final");
        ASSERT_NE(dump.find("time: "), std::string::npos) << "seed " << seed;
        EXPECT_EQ(dump.rfind("mode: graphics\n", 0), 0u) << "still in the section, seed " << seed;
        EXPECT_GE(std::stol(dump.substr(dump.find("time: ") + 6)), 300 * 100) << "seed " << seed;
    }
}

} // namespace
