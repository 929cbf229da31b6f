// The field editor's end keys and display, the yes/no question and the key waits.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/editor.h"
#include "toolkit/prompts.h"

namespace {
using testing_support::DumpAttr;
using testing_support::DumpCellRow;
using testing_support::VirtualPc;
namespace console = platform::console;

constexpr int FieldCol = 9;
constexpr int FieldRow = 14;

struct EditResult {
    std::string value;
    bool extExit;
    int key;
};

EditResult Edit(int maxLen, const toolkit::CodeSet& exitKeys, const toolkit::CodeSet& allowed,
                const char* old = "old") {
    EditResult r{old, false, -1};
    toolkit::EditField(FieldCol, FieldRow, maxLen, exitKeys, r.extExit, r.key, allowed, r.value);
    return r;
}

TEST(EditField, EndKeysValueAndKey) {
    struct Case {
        const char* keys;
        int maxLen;
        toolkit::CodeSet exitKeys;
        toolkit::CodeSet allowed;
        EditResult expected;
    };
    const toolkit::CodeSet upOnly = {72};
    const Case cases[] = {
        {"<Enter>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"old", false, 0}},
        {"\"12\" <Enter>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"12", false, 0}},
        {"\"12\" <Up>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"12", true, 72}},
        {"\"12\" <Down>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"12", true, 80}},
        {"\"12\" <Left>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"12", true, 75}},
        {"\"12\" <Right>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"12", true, 77}},
        {"\"12\" <Esc>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"old", false, 27}},
        {"<Esc>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"old", false, 27}},
        {"\"12\" <Alt-H>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"old", true, 35}},
        // An extended key outside exitKeys is ignored but stays the end code.
        {"\"1\" <F1> \"2\" <Enter>",
         12,
         toolkit::FieldExitKeys,
         toolkit::RealChars,
         {"12", false, 59}},
        {"<PgDn> <Enter>", 12, toolkit::FieldExitKeys, toolkit::RealChars, {"old", false, 81}},
        {"\"1\" <Up> \"2\" <Enter>", 12, toolkit::CodeSet{}, toolkit::RealChars, {"12", false, 72}},
        // An ignored Alt-H is still a cancel key when Enter ends the edit.
        {"\"1\" <Alt-H> \"2\" <Enter>", 12, upOnly, toolkit::RealChars, {"old", false, 35}},
        // A full field: the key after the last place ends the edit and is dropped.
        {"\"1234\"", 3, toolkit::FieldExitKeys, toolkit::DigitChars, {"123", false, 0}},
        {"\"1\" <F2> \"234\"", 3, toolkit::FieldExitKeys, toolkit::DigitChars, {"123", false, 60}},
        // Characters outside the allowed set are ignored.
        {"\"1a.2\" <Enter>", 12, toolkit::FieldExitKeys, toolkit::DigitChars, {"12", false, 0}},
        {"\"-1.5E+3x,e\" <Enter>",
         12,
         toolkit::FieldExitKeys,
         toolkit::RealChars,
         {"-1.5E+3e", false, 0}},
        {"\"sin(x)~\" <Tab> <Enter>",
         60,
         toolkit::FieldExitKeys,
         toolkit::FormulaChars,
         {"sin(x)", false, 0}},
        {"\"{}\" <Enter>", 60, toolkit::FieldExitKeys, toolkit::FormulaChars, {"{}", false, 0}},
        // Backspace removes the last character; on an empty text it does nothing.
        {"\"12\" <Backspace> \"3\" <Enter>",
         12,
         toolkit::FieldExitKeys,
         toolkit::DigitChars,
         {"13", false, 0}},
        {"<Backspace> <Backspace> \"5\" <Enter>",
         12,
         toolkit::FieldExitKeys,
         toolkit::DigitChars,
         {"5", false, 0}},
        {"\"7\" <Backspace> <Enter>",
         12,
         toolkit::FieldExitKeys,
         toolkit::DigitChars,
         {"old", false, 0}},
        {"\"123\" <Backspace> \"45\"",
         3,
         toolkit::FieldExitKeys,
         toolkit::DigitChars,
         {"124", false, 0}},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        const EditResult r = Edit(c.maxLen, c.exitKeys, c.allowed);
        EXPECT_EQ(r.value, c.expected.value) << c.keys;
        EXPECT_EQ(r.extExit, c.expected.extExit) << c.keys;
        EXPECT_EQ(r.key, c.expected.key) << c.keys;
        EXPECT_EQ(console::TextAttribute(), 0x07) << c.keys;
    }
}

TEST(EditField, TheEditEndsWithoutTakingTheFollowingKeys) {
    VirtualPc pc(R"("1234" "9")");
    const EditResult r = Edit(3, toolkit::FieldExitKeys, toolkit::DigitChars);
    EXPECT_EQ(r.value, "123");
    EXPECT_EQ(console::ReadKey(), '9');
}

TEST(EditField, FinalValueShownInYellowOverTheClearedField) {
    VirtualPc pc(R"("12" <Enter> <Enter>)");
    console::MoveCursor(1, FieldRow);
    console::Write(std::string(79, 'x'));
    Edit(12, toolkit::FieldExitKeys, toolkit::RealChars);
    EXPECT_EQ(pc.TextAt(FieldCol - 1, FieldRow, 14), "x12          x");
    EXPECT_EQ(pc.AttrAt(FieldCol, FieldRow), 0x0E);
    EXPECT_EQ(pc.AttrAt(FieldCol + 1, FieldRow), 0x0E);
    EXPECT_EQ(pc.AttrAt(FieldCol + 11, FieldRow) & 0x70, 0x00);
    // Nothing typed: the old value is redrawn in yellow.
    Edit(60, toolkit::FieldExitKeys, toolkit::FormulaChars, "x^2-2");
    EXPECT_EQ(pc.TextAt(FieldCol, FieldRow, 61), "x^2-2" + std::string(55, ' ') + "x");
    EXPECT_EQ(pc.AttrAt(FieldCol + 4, FieldRow), 0x0E);
}

TEST(EditField, TypedCharactersFlashAsABlockThenShowWhiteOnLightGrey) {
    VirtualPc pc(R"("1" screen flash "2" wait 1 screen typed <Enter>)");
    console::MoveCursor(FieldCol, FieldRow);
    console::Write("previous");
    const std::int64_t start = pc.NowMs();
    Edit(12, toolkit::FieldExitKeys, toolkit::RealChars);
    const std::string flash = pc.Host().Screens().at("flash");
    const std::string typed = pc.Host().Screens().at("typed");
    EXPECT_EQ(DumpCellRow(flash, FieldRow).substr(FieldCol - 1, 8), "?revious");
    EXPECT_EQ(DumpAttr(flash, FieldCol, FieldRow), 0x7F);
    // The old text stays visible beyond the cells typed over.
    EXPECT_EQ(DumpCellRow(typed, FieldRow).substr(FieldCol - 1, 8), "12 vious");
    for (int col = FieldCol; col < FieldCol + 3; ++col) {
        EXPECT_EQ(DumpAttr(typed, col, FieldRow), 0x7F) << col;
    }
    // Two characters flash 100 ms each, the second key waiting 100 ms after the first.
    EXPECT_GE(pc.NowMs() - start, 200);
}

TEST(EditField, BackspaceErasesInBlue) {
    VirtualPc pc(R"(<Backspace> screen empty "123" <Backspace> screen erased <Enter>)");
    console::MoveCursor(FieldCol, FieldRow);
    console::Write("previous");
    Edit(12, toolkit::FieldExitKeys, toolkit::RealChars);
    // On an empty field only the first two cells change, to blue blanks.
    const std::string empty = pc.Host().Screens().at("empty");
    EXPECT_EQ(DumpCellRow(empty, FieldRow).substr(FieldCol - 1, 9), "  evious ");
    EXPECT_EQ(DumpAttr(empty, FieldCol, FieldRow), 0x14);
    EXPECT_EQ(DumpAttr(empty, FieldCol + 1, FieldRow), 0x14);
    EXPECT_EQ(DumpAttr(empty, FieldCol + 2, FieldRow), 0x07);
    // "123" then Backspace: the cell after the trailing blank and the "3" become blue blanks.
    const std::string erased = pc.Host().Screens().at("erased");
    EXPECT_EQ(DumpCellRow(erased, FieldRow).substr(FieldCol - 1, 6), "12   o");
    EXPECT_EQ(DumpAttr(erased, FieldCol + 1, FieldRow), 0x7F);
    EXPECT_EQ(DumpAttr(erased, FieldCol + 2, FieldRow), 0x14);
    EXPECT_EQ(DumpAttr(erased, FieldCol + 3, FieldRow), 0x7F);
    EXPECT_EQ(DumpAttr(erased, FieldCol + 4, FieldRow), 0x14);
}

TEST(EditField, LongKeySequencesStayInsideTheField) {
    // Far more keys than the field holds, with Backspace and other keys mixed in: each round
    // leaves "ab", and the "c" of the 31st round finds the field full.
    std::string keys;
    for (int i = 0; i < 40; ++i) {
        keys += R"("abc" <Backspace> <F3> "de" <Backspace> <Backspace> )";
    }
    VirtualPc pc(keys);
    console::MoveCursor(1, FieldRow + 1);
    console::Write(std::string(80, '.'));
    console::MoveCursor(67, FieldRow);
    console::Write("]");
    EditResult r{"old", false, -1};
    toolkit::EditField(7, FieldRow, 60, toolkit::FieldExitKeys, r.extExit, r.key,
                       toolkit::FormulaChars, r.value);
    std::string expected;
    for (int i = 0; i < 30; ++i) {
        expected += "ab";
    }
    EXPECT_EQ(r.value, expected);
    EXPECT_EQ(r.key, 61);
    EXPECT_EQ(pc.TextAt(1, FieldRow + 1, 80), std::string(80, '.'));
    // The field ends in column 66: the "]" after it is left as it was.
    EXPECT_EQ(pc.TextAt(7, FieldRow, 61), expected + "]");
    EXPECT_EQ(pc.AttrAt(67, FieldRow), 0x07);
    EXPECT_EQ(console::ReadKey(), 8);
}

TEST(EditField, NothingIsWrittenPastTheFieldsEnd) {
    // A bracket right after the field and a mark after it, as a form puts its "]" there; each
    // case looks at the edit in progress (screen "editing") and after it.
    struct Case {
        const char* keys;
        int maxLen;
    };
    const Case cases[] = {
        {R"("123")", 3},             // the last cell's trailing blank
        {R"("123" <Backspace>)", 3}, // the blank at the cursor after a full field
        {R"("12" <Backspace>)", 3},  // the cursor right after the field
        {R"("1" <Backspace> "23")", 3},
        {R"(<Backspace>)", 1}, // an empty one-cell field
        {R"("7" <Backspace> <Backspace>)", 1},
        {R"("123456789012")", 12},
    };
    for (const Case& c : cases) {
        VirtualPc pc(std::string(c.keys) + " screen editing <Enter>");
        const int end = FieldCol + c.maxLen;
        console::MoveCursor(end, FieldRow);
        console::Write("]x");
        Edit(c.maxLen, toolkit::FieldExitKeys, toolkit::RealChars);
        const std::string editing = pc.Host().Screens().at("editing");
        EXPECT_EQ(DumpCellRow(editing, FieldRow).substr(end - 1, 2), "]x") << c.keys;
        EXPECT_EQ(pc.TextAt(end, FieldRow, 2), "]x") << c.keys;
        for (int col = end; col <= end + 1; ++col) {
            EXPECT_EQ(DumpAttr(editing, col, FieldRow), 0x07) << c.keys << " column " << col;
            EXPECT_EQ(pc.AttrAt(col, FieldRow), 0x07) << c.keys << " column " << col;
        }
    }
}

TEST(AskYesNo, OnlyYMeansYes) {
    struct Case {
        const char* keys;
        bool declined;
    };
    const Case cases[] = {{"\"y\"", false},  {"\"Y\"", false}, {"\"n\"", true}, {"\"N\"", true},
                          {"<Enter>", true}, {"<Esc>", true},  {"\" \"", true}};
    for (const Case& c : cases) {
        VirtualPc pc(std::string(c.keys) + " \"k\"");
        EXPECT_EQ(toolkit::AskYesNo(1, 25, "Quit (Y/N)"), c.declined) << c.keys;
        EXPECT_EQ(console::ReadKey(), 'k') << "one code only, " << c.keys;
    }
}

TEST(AskYesNo, PromptInCurrentColoursThenTheLineIsCleared) {
    VirtualPc pc("screen asked <Up>");
    console::MoveCursor(1, 25);
    console::Write(std::string(79, 'x'));
    console::SetTextBackground(1);
    console::SetTextColour(14);
    EXPECT_TRUE(toolkit::AskYesNo(5, 25, "Quit (Y/N)"));
    const std::string asked = pc.Host().Screens().at("asked");
    EXPECT_EQ(DumpCellRow(asked, 25).substr(4, 10), "Quit (Y/N)");
    EXPECT_EQ(DumpAttr(asked, 5, 25), 0x1E);
    EXPECT_EQ(pc.TextAt(1, 25, 80), "xxxx" + std::string(76, ' '));
    EXPECT_EQ(console::TextAttribute(), 0x00);
    // An extended key is a refusal, and both its codes are taken.
    EXPECT_FALSE(console::KeyPressed());
}

TEST(WaitAnyKey, ShowsThePromptTakesBothCodesAndClearsTheLine) {
    VirtualPc pc("screen waiting <F1> \"k\"");
    toolkit::WaitAnyKey(1, 25, 0, 14, "Press any key to return...");
    const std::string waiting = pc.Host().Screens().at("waiting");
    EXPECT_EQ(DumpCellRow(waiting, 25).substr(0, 26), "Press any key to return...");
    EXPECT_EQ(DumpAttr(waiting, 1, 25), 0x0E);
    EXPECT_EQ(pc.TextAt(1, 25, 80), std::string(80, ' '));
    EXPECT_EQ(console::TextAttribute(), 0x00);
    EXPECT_EQ(console::ReadKey(), 'k');
}

TEST(WaitKeyGraphics, WritesAtTheTextCellInTheGraphicsColourAndKeepsIt) {
    VirtualPc pc("<Down> \"k\"");
    pc.EnterGraphics();
    platform::graph::SetColour(14);
    toolkit::WaitKeyGraphics(62, 24, 0, 12, "Press a key");
    EXPECT_EQ(
        testing_support::GraphicsItems(pc.Dump()),
        std::vector<testing_support::GraphicsItem>({{496, 456, 14, "default", 1, "Press a key"}}));
    EXPECT_EQ(console::ReadKey(), 'k');
}

} // namespace
