// Random key sequences through the formula topics: whatever is typed, the program neither
// crashes nor hangs, and reads every key.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/headless_run.h"

namespace {
using testing_support::RunHeadless;

// Keys a restless student might press, weighted towards the ones the screens react to.
const char* const Keys[] = {
    "<Enter>",
    "<Enter>",
    "<Esc>",
    "<Up>",
    "<Down>",
    "<Left>",
    "<Right>",
    "<Backspace>",
    "<Alt-H>",
    "<Alt-P>",
    "<Alt-R>",
    "<Alt-C>",
    "<Alt-I>",
    "<Alt-D>",
    "<F1>",
    "<Tab>",
    "<Home>",
    "<PgDn>",
    "\"n\"",
    "\"0\"",
    "\"1\"",
    "\"5\"",
    "\"9\"",
    "\"0\"",
    "\"+\"",
    "\"-\"",
    "\".\"",
    "\"E\"",
    "\"X\"",
    "\"^\"",
    "\"(\"",
    "\")\"",
    "\"X^2-4\"",
    "\"1/X\"",
    "\"LN(X)\"",
    "\"EXP(X)\"",
    "\"Y\"",
    "\"123456789012\"",
    // A whole valid form (four or five fields), then the action that starts a method.
    "\"X^2-4\" <Enter> \"0\" <Enter> \"5\" <Enter> \"2\" <Enter> \"4\" <Enter>",
    "\"X*X-2\" <Enter> \"-1\" <Enter> \"3\" <Enter> \"0\" <Enter> \"40\" <Enter>",
    "<Alt-R> <Enter>",
    "<Alt-I> <Enter>",
    "<Alt-D> <Enter>",
    "<Alt-R> <Right> <Right> <Enter>",
    "<Alt-I> <Right> <Right> <Enter>",
    "<Alt-D> <Right> <Enter>",
    "\"0\" <Enter>",
};

// Enters topic 1, 2 or 3 from the main menu, then types count random keys. "y" is left out,
// so the run stays inside the topic (no quit question is ever answered yes).
std::string RandomScript(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(Keys) - 1);
    std::string script;
    for (unsigned i = 0; i < seed % 3; ++i) {
        script += "<Down> ";
    }
    script += "<Enter> ";
    for (int i = 0; i < count; ++i) {
        script += Keys[pick(random)];
        script += ' ';
    }
    return script;
}

TEST(Monkey, RandomKeysNeverCrashOrHang) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const std::string script = RandomScript(seed, 500);
        const auto run = RunHeadless(script, "--seed " + std::to_string(seed));
        EXPECT_EQ(run.status, 0) << "seed " << seed << ": " << run.stderrText << "\n" << script;
        EXPECT_EQ(run.stderrText, "") << "seed " << seed;
        // Every key was read: the run ended because the script was used up (keys come at
        // least 100 ms apart), not because the program stopped early.
        const std::string dump = run.Dump("final");
        const std::size_t at = dump.find("time: ");
        ASSERT_NE(at, std::string::npos) << "seed " << seed;
        EXPECT_GE(std::stol(dump.substr(at + 6)), 500 * 100) << "seed " << seed << "\n" << script;
    }
}

} // namespace
