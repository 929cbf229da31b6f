// Random keys through the sorting section: whatever is pressed in the menus, the input choice,
// the typed entry and during the animations, the program neither crashes nor hangs.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/headless_run.h"

namespace {
using testing_support::RunHeadless;

const char* const Keys[] = {
    "\"1\"",   "\"3\"",       "\"6\"",
    "\"8\"",   "\"9\"",       "\"x\"",
    "\" \"",   "\"-5\"",      "\"99999\"",
    "\"40\"",  "\"41\"",      "\"7 7 7\"",
    "<Enter>", "<Enter>",     "<F1>",
    "<F2>",    "<F2>",        "<Up>",
    "<Up>",    "<Down>",      "<Left>",
    "<Esc>",   "<Backspace>", "<Alt-N>",
    "<F10>",   "wait 5000",   "\"16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\" <Enter>",
};

TEST(SortSectionMonkey, RandomKeysNeverCrashOrHang) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> pick(0, std::size(Keys) - 1);
        // No "0": the runs stay in the section.
        std::string script = "<Down> <Down> <Down> <Down> <Enter> wait 2000 \"1\" ";
        for (int i = 0; i < 300; ++i) {
            script += Keys[pick(random)];
            script += ' ';
        }
        // Whatever screen they reach, three F1s leave the program waiting for a key: a run
        // stops, the menu and the entry ignore them, the input choice opens the entry.
        script += "<F1> <F1> <F1>";
        const auto run = RunHeadless(script, "--seed " + std::to_string(seed));
        EXPECT_EQ(run.status, 0) << "seed " << seed << ": " << run.stderrText << "\n" << script;
        EXPECT_EQ(run.stderrText, "") << "seed " << seed;
    }
}

} // namespace
