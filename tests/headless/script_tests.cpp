// The key script's items: keys by name, typed texts, waits, screens, record items, the steps and
// a saved session's items, comments, and the scripts that are refused with the line of the
// mistake.
#include "frontends/session/script.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {
using frontends::session::ParseScript;
using frontends::session::RecordsFromStart;
using frontends::session::ScriptItem;
using Kind = ScriptItem::Kind;

// Feeds script texts to ParseScript and checks the two sides of its result: the items with an
// empty error, or an error that begins with the line number and no items at all. An item carries
// its kind and, depending on it, a key or a value, and that value is a duration for a wait, a flag
// for a record item and an index into moments for an at item. Texts and screen names are read back
// through Characters, and the start time and seed stand beside the list rather than in it.
TEST(Script, ItemsInOrder) {
    const auto parsed =
        ParseScript("\"a\\\"b\\\\\" # typed\n<F10> wait 250 screen menu-1 <Alt-H> <Ctrl-Break>");
    ASSERT_EQ(parsed.error, "");
    const auto& items = parsed.items;
    ASSERT_EQ(items.list.size(), 6u);
    EXPECT_EQ(items.list[0].kind, Kind::Text);
    // In the script the text reads "a\"b\\", and the two escapes come out as one quote and one
    // backslash. The comment after it ends at the line end, so <F10> is read as an item.
    EXPECT_EQ(items.Characters(items.list[0]), "a\"b\\");
    EXPECT_EQ(items.list[1].kind, Kind::Key);
    EXPECT_EQ(items.list[1].key.code, 0);
    EXPECT_EQ(items.list[1].key.scan, 68);
    EXPECT_EQ(items.list[2].kind, Kind::Wait);
    EXPECT_EQ(items.list[2].value, 250u);
    EXPECT_EQ(items.list[3].kind, Kind::Screen);
    EXPECT_EQ(items.Characters(items.list[3]), "menu-1");
    EXPECT_EQ(items.list[4].key.scan, 35);
    EXPECT_EQ(items.list[5].kind, Kind::Break);
}

// Record items alternate; the recording starts at once unless the first of them is "record on".
TEST(Script, RecordItemsAlternate) {
    struct Case {
        const char* script;
        bool fromStart;
    };
    // In the last case the first record item is "record off", which makes sense only if recording
    // was already running, so it counts as started from the beginning.
    const Case cases[] = {
        {"<Enter>", true},
        {"<Enter> record on <Down> record off record on", false},
        {"record off wait 100 record on", true},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseScript(c.script);
        ASSERT_EQ(parsed.error, "") << c.script;
        EXPECT_EQ(RecordsFromStart(parsed.items), c.fromStart) << c.script;
    }
    const auto parsed = ParseScript("record on record off");
    ASSERT_EQ(parsed.items.list.size(), 2u);
    EXPECT_EQ(parsed.items.list[0].kind, Kind::Record);
    EXPECT_EQ(parsed.items.list[0].value, 1u);
    EXPECT_EQ(parsed.items.list[1].value, 0u);
    EXPECT_EQ(ParseScript("record on\n<Down> record on").error,
              "line 2: record on while already recording");
    // Recording is on at the start, so in "record off record off" the first item is accepted and
    // the second is the fault.
    for (const char* bad :
         {"record", "record yes", "record off record off", "record on record off record off"}) {
        EXPECT_NE(ParseScript(bad).error, "") << bad;
    }
}

// A saved session: its start and seed, then keys tied to the program's waits; keys without a
// name of their own by number.
TEST(Script, SessionItems) {
    const auto parsed = ParseScript("start 09:05:03.07 seed 4000000123\n"
                                    "at 3 250 <Enter> at 17 1042 # no key: a time only\n"
                                    "at 18 1042 <Code-130> back forward <Scan-84>");
    ASSERT_EQ(parsed.error, "");
    const auto& items = parsed.items;
    // 09:05:03.07 is 545 minutes, then 32703 seconds, then 3270307 hundredths.
    EXPECT_EQ(items.startHundredths, ((9 * 60 + 5) * 60 + 3) * 100 + 7);
    // This seed is above the signed 32-bit limit of 2147483647, so it must be held in a wider
    // type.
    EXPECT_EQ(items.seed, 4000000123);
    const Kind kinds[] = {Kind::At,  Kind::Key,  Kind::At,      Kind::At,
                          Kind::Key, Kind::Back, Kind::Forward, Kind::Key};
    // The sizes must agree before the loop indexes both lists. Two At kinds stand side by side
    // because "at 17 1042" has no key after it.
    ASSERT_EQ(items.list.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(items.list[i].kind, kinds[i]) << i;
    }
    ASSERT_EQ(items.moments.size(), 3u);
    // The item's value is only an index: list[2] is the second at item and leads to the moment
    // with wait 17 and time 1042. The at after it repeats 1042, so the time may stand still while
    // the wait number must rise.
    EXPECT_EQ(items.moments[items.list[2].value].wait, 17u);
    EXPECT_EQ(items.moments[items.list[2].value].ms, 1042);
    EXPECT_EQ(items.list[4].key.code, 130);
    EXPECT_EQ(items.list[7].key.code, 0);
    EXPECT_EQ(items.list[7].key.scan, 84);
    const auto plain = ParseScript("<Enter>");
    // An hour is 360000 hundredths, so noon is 4320000.
    EXPECT_EQ(plain.items.startHundredths, 12 * 360000) << "a script starts at noon";
    // A written seed cannot be negative, so -1 can stand for a script that names none.
    EXPECT_EQ(plain.items.seed, -1);
}

// The pool must hold exactly the million characters of the long text, and the empty text adds
// neither an item nor characters, which leaves two items in the list.
TEST(Script, AQuotedTextIsOneItemHoweverLong) {
    const std::string text(1'000'000, 'x');
    const auto parsed = ParseScript("\"" + text + "\" \"\" <Enter>");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.items.list.size(), 2u) << "an empty text types nothing";
    EXPECT_EQ(parsed.items.Characters(parsed.items.list[0]), text);
    EXPECT_EQ(parsed.items.pool.size(), text.size());
}

// On the second line the same three bytes are an unknown item. Searching with rfind from position
// 0 tests only the beginning of the message, so the rest of its wording stays free.
TEST(Script, AByteOrderMarkIsPassedOverAtTheStartOnly) {
    const auto marked = ParseScript("\xEF\xBB\xBF<Enter> # saved by an editor that marks UTF-8");
    EXPECT_EQ(marked.error, "");
    EXPECT_EQ(marked.items.list.size(), 1u);
    EXPECT_EQ(ParseScript("<Enter>\n\xEF\xBB\xBF<Enter>").error.rfind("line 2: unknown item", 0),
              0u);
}

TEST(Script, BadScriptsAreRejectedWithTheLine) {
    struct Case {
        const char* script;
        int line; // where the fault is, though the reader may have passed that line's end
    };
    const Case bad[] = {
        {"<Foo>", 1},
        {"<F11>", 1},
        {"<F01>", 1},
        {"<F0>", 1},
        {"<Alt-1>", 1},
        {"<alt-a>", 1},
        {"wait", 1},
        {"wait -5", 1},
        {"wait +5", 1},
        {"wait 1x", 1},
        {"wait 5.0", 1},
        {"wait 2147483648", 1},
        {"screen", 1},
        {"screen ../x", 1},
        {"screen a/b", 1},
        {"screen .hidden", 1},
        {"\"open", 1},
        {"enter", 1},
        {"\"a\\n\"", 1},
        {"\"a\nb\"", 1},
        {"<Enter>\n\n<Foo>", 3},
        {"\"abc\n", 1},
        {"<Down>\n\"abc\r\n<Up>", 2},
        {"\"a\\\nb\"", 1},
        {"wait\n", 1},
        {"<Down>\nscreen # the name was forgotten\n\n", 2},
        {"wait\n\n-5\n", 3},
        {"record on\n<Down>\nrecord on\n", 3},
    };
    for (const Case& c : bad) {
        const auto parsed = ParseScript(c.script);
        const std::string line = "line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(parsed.error.rfind(line, 0), 0u) << c.script << " -> " << parsed.error;
        // The message must stay on one line even when the faulty script text contains line ends.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << c.script;
        // Items read before the fault are dropped too: the <Enter> ahead of <Foo> must not remain
        // in the list.
        EXPECT_TRUE(parsed.items.list.empty()) << c.script;
    }
    EXPECT_EQ(ParseScript("<Enter>\n\n<Foo>").error, "line 3: unknown key <Foo>");
    // Wait numbers must rise strictly, so naming wait 5 a second time is refused even with a later
    // time.
    EXPECT_EQ(ParseScript("at 5 100 <Up>\nat 5 200 <Up>").error,
              "line 2: at 5 does not come after the wait of the at before it");
    EXPECT_EQ(ParseScript("at 5 100\nat 6 99").error,
              "line 2: at 6 99 goes back in time from the at before it");
    EXPECT_EQ(ParseScript("<Up>\nseed 3").error, "line 2: seed must come before the other items");
}

// Of a saved session's items: the wait counted from 1, times and seeds digits only, start and
// seed once each and first, and keys by number within a byte.
TEST(Script, BadSessionItemsAreRejectedWithTheLine) {
    struct Case {
        const char* script;
        int line;
    };
    // The large wait number is 2 to the power 62, plus 1. The seed 4294967296 is one more than 32
    // unsigned bits can hold.
    const Case bad[] = {
        {"at", 1},
        {"at 5", 1},
        {"at 0 10", 1},
        {"at -1 10", 1},
        {"at 5 -10", 1},
        {"at 5 1x", 1},
        {"at 4611686018427387905 0", 1},
        {"at 3 10\nat 2 20", 2},
        {"at 3 10 at 4 9", 1},
        {"start 12:00:00", 1},
        {"start 24:00:00.00", 1},
        {"start 12:60:00.00", 1},
        {"start 1:00:00.00", 1},
        {"start 12:00:00.00\nstart 13:00:00.00", 2},
        {"seed 4294967296", 1},
        {"seed -1", 1},
        {"seed 1\nseed 2", 2},
        {"<Enter>\nstart 12:00:00.00", 2},
        {"wait 5 seed 1", 1},
        {"<Code-0>", 1},
        {"<Code-256>", 1},
        {"<Code-013>", 1},
        {"<Scan-x>", 1},
        {"<Scan->", 1},
        {"back 2", 1},
    };
    for (const Case& c : bad) {
        const auto parsed = ParseScript(c.script);
        const std::string line = "line " + std::to_string(c.line) + ": ";
        EXPECT_EQ(parsed.error.rfind(line, 0), 0u) << c.script << " -> " << parsed.error;
        EXPECT_TRUE(parsed.items.list.empty()) << c.script;
    }
    // A backslash does not carry quoted text over a line end, and the fault belongs to the line
    // where the text breaks off.
    EXPECT_EQ(ParseScript("\"a\\\nb\"").error, "line 1: line end inside quoted text");
}

} // namespace
