#include "frontends/headless/script.h"

#include <gtest/gtest.h>

namespace {
using frontends::headless::ParseScript;
using frontends::headless::ScriptItem;
using Kind = ScriptItem::Kind;

TEST(Script, KeyNamesGiveTheConsoleCodes) {
    struct Case {
        const char* word;
        int code;
        int scan;
    };
    const Case cases[] = {
        {"<Enter>", 13, 0},  {"<Esc>", 27, 0},    {"<Backspace>", 8, 0}, {"<Tab>", 9, 0},
        {"<Space>", 32, 0},  {"<Up>", 0, 72},     {"<Down>", 0, 80},     {"<Left>", 0, 75},
        {"<Right>", 0, 77},  {"<Home>", 0, 71},   {"<End>", 0, 79},      {"<PgUp>", 0, 73},
        {"<PgDn>", 0, 81},   {"<Ins>", 0, 82},    {"<Del>", 0, 83},      {"<F1>", 0, 59},
        {"<F10>", 0, 68},    {"<Alt-Q>", 0, 16},  {"<Alt-P>", 0, 25},    {"<Alt-A>", 0, 30},
        {"<Alt-H>", 0, 35},  {"<Alt-L>", 0, 38},  {"<Alt-Z>", 0, 44},    {"<Alt-M>", 0, 50},
        {"<Ctrl-A>", 1, 0},  {"<Ctrl-Z>", 26, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScript(c.word);
        ASSERT_EQ(parsed.error, "") << c.word;
        ASSERT_EQ(parsed.items.size(), 1u) << c.word;
        EXPECT_EQ(parsed.items[0].key.code, c.code) << c.word;
        EXPECT_EQ(parsed.items[0].key.scan, c.scan) << c.word;
    }
}

TEST(Script, TextWaitsScreensAndComments) {
    const auto parsed = ParseScript("\"a\\\"b\\\\\" # typed\nwait 250 screen menu-1 <Ctrl-Break>");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.items.size(), 7u);
    EXPECT_EQ(parsed.items[0].key.code, 'a');
    EXPECT_EQ(parsed.items[1].key.code, '"');
    EXPECT_EQ(parsed.items[2].key.code, 'b');
    EXPECT_EQ(parsed.items[3].key.code, '\\');
    EXPECT_EQ(parsed.items[4].kind, Kind::Wait);
    EXPECT_EQ(parsed.items[4].waitMs, 250);
    EXPECT_EQ(parsed.items[5].kind, Kind::Screen);
    EXPECT_EQ(parsed.items[5].name, "menu-1");
    EXPECT_EQ(parsed.items[6].kind, Kind::Break);
}

TEST(Script, BadScriptsAreRejectedWithTheLine) {
    const char* const bad[] = {
        "<Foo>", "<F11>", "<Alt-1>", "wait", "wait -5", "wait 1x", "screen", "screen ../x",
        "screen a/b", "screen .hidden", "\"open", "enter", "\"a\\n\"",
    };
    for (const char* script : bad) {
        const auto parsed = ParseScript(script);
        EXPECT_NE(parsed.error, "") << script;
        EXPECT_TRUE(parsed.items.empty()) << script;
    }
    EXPECT_EQ(ParseScript("<Enter>\n\n<Foo>").error.rfind("line 3", 0), 0u);
}

} // namespace
