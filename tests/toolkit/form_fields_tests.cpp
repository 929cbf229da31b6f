// The forms' shared field loop: how each end key leaves a field, the field that follows it,
// the re-edit of a field until its text is accepted, and a pass over a whole form.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "support/headless_run.h"
#include "support/virtual_pc.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"

namespace {
using testing_support::VirtualPc;
using toolkit::FieldEnd;

std::string text;
const toolkit::FormField Field = {9, 14, 12, &toolkit::RealChars, &text};

TEST(FormFields, EndKeysAndTheFieldAfterThem) {
    struct Case {
        const char* keys;
        FieldEnd end;
        const char* text;
        int fieldAfter2; // the field after field 2 of 4
        int fieldAfter4;
    };
    const Case cases[] = {
        {R"("12" <Enter>)", FieldEnd::Enter, "12", 3, 0},
        {R"("12" <Up>)", FieldEnd::Previous, "12", 1, 3},
        {R"("12" <Left>)", FieldEnd::Previous, "12", 1, 3},
        {R"("12" <Right>)", FieldEnd::Next, "12", 3, 1},
        {R"("12" <Down>)", FieldEnd::Next, "12", 3, 1},
        {R"("12" <Esc>)", FieldEnd::Esc, "old", 2, 4},
        {R"("12" <Alt-H>)", FieldEnd::Help, "old", 2, 4},
        // An extended key the field ignores does not make Enter an arrow.
        {R"("1" <F1> <Enter>)", FieldEnd::Enter, "1", 3, 0},
        {R"("1234567890123")", FieldEnd::Enter, "123456789012", 3, 0},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        text = "old";
        const FieldEnd end = toolkit::EditFormField(Field);
        EXPECT_EQ(end, c.end) << c.keys;
        EXPECT_EQ(text, c.text) << c.keys;
        EXPECT_EQ(toolkit::NextField(2, 4, end), c.fieldAfter2) << c.keys;
        EXPECT_EQ(toolkit::NextField(4, 4, end), c.fieldAfter4) << c.keys;
    }
    EXPECT_EQ(toolkit::NextField(1, 4, FieldEnd::Previous), 4);
}

TEST(FormFields, AFieldIsEditedAgainUntilItsTextIsAccepted) {
    struct Case {
        const char* keys;
        FieldEnd end;
        const char* text;
        int checks; // how often accept was asked
    };
    const Case cases[] = {
        {R"("12" <Down>)", FieldEnd::Next, "12", 1},
        {R"("1" <Enter> "2" <Up> "12" <Enter>)", FieldEnd::Enter, "12", 3},
        // Esc and Alt-H leave a refused field without asking again.
        {R"("1" <Enter> <Esc>)", FieldEnd::Esc, "1", 1},
        {R"("1" <Right> "12" <Alt-H>)", FieldEnd::Help, "1", 1},
    };
    for (const Case& c : cases) {
        VirtualPc pc(std::string(c.keys) + R"( "9")");
        text = "old";
        int checks = 0;
        const FieldEnd end = toolkit::EditUntilAccepted(Field, [&checks] {
            ++checks;
            return text == "12";
        });
        EXPECT_EQ(end, c.end) << c.keys;
        EXPECT_EQ(text, c.text) << c.keys;
        EXPECT_EQ(checks, c.checks) << c.keys;
        // The edit stops at the key that left the field.
        EXPECT_EQ(platform::console::ReadKey(), '9') << c.keys;
    }
}

TEST(FormFields, APassOverATwoFieldForm) {
    // A form of two fields, an argument and a number of terms: the argument "0" is refused.
    struct Case {
        const char* keys;
        bool done; // Enter left the last field, rather than the user quitting
        const char* argument;
        const char* terms;
        const char* accepted; // the fields accept was asked for, in order
        const char* helped;   // the fields help was called in
    };
    const Case cases[] = {
        {R"("2" <Enter> "5" <Enter>)", true, "2", "5", "12", ""},
        // A refused text keeps the field; an accepted one moves on with any key that leaves.
        {R"("0" <Enter> "2" <Down> "7" <Enter>)", true, "2", "7", "112", ""},
        // The arrows wrap around; Enter with nothing typed keeps the text.
        {R"("2" <Enter> "7" <Up> "3" <Right> <Left> <Enter> <Enter>)", true, "3", "7", "121212",
         ""},
        // Esc asks; "n" goes on in the same field, "y" ends the pass.
        {R"(<Esc> "n" "4" <Enter> <Enter>)", true, "4", "1", "12", ""},
        {R"("2" <Enter> <Esc> "y")", false, "2", "1", "1", ""},
        // Alt-H cancels the edit and calls help for the field, which is then edited again.
        {R"("2" <Enter> "5" <Alt-H> "6" <Enter>)", true, "2", "6", "12", "2"},
        {R"(<Alt-H> <Alt-H> "8" <Enter> <Enter>)", true, "8", "1", "12", "11"},
    };
    for (const Case& c : cases) {
        VirtualPc pc(std::string(c.keys) + R"( "9")");
        std::string argument = "1";
        std::string terms = "1";
        const toolkit::FormField fields[] = {{8, 8, 12, &toolkit::RealChars, &argument},
                                             {54, 8, 3, &toolkit::DigitChars, &terms}};
        std::string accepted;
        std::string helped;
        const bool done = toolkit::EditFormFields(
            fields,
            [&](int field) {
                accepted += std::to_string(field);
                return field != 1 || argument != "0";
            },
            {70, 25, "Quit (Y/N)"}, [&](int field) { helped += std::to_string(field); });
        EXPECT_EQ(done, c.done) << c.keys;
        EXPECT_EQ(argument, c.argument) << c.keys;
        EXPECT_EQ(terms, c.terms) << c.keys;
        EXPECT_EQ(accepted, c.accepted) << c.keys;
        EXPECT_EQ(helped, c.helped) << c.keys;
        EXPECT_EQ(platform::console::ReadKey(), '9') << c.keys;
    }
}

TEST(FormFields, TheQuitQuestionStandsAtItsPlace) {
    VirtualPc pc(R"(<Esc> screen asked "y")");
    std::string text = "old";
    const toolkit::FormField fields[] = {{9, 14, 12, &toolkit::RealChars, &text}};
    EXPECT_FALSE(toolkit::EditFormFields(
        fields, [](int) { return true; }, {65, 24, "Quit(Y/N)"}, [](int) {}));
    const std::string asked = pc.Host().Screens().at("asked");
    EXPECT_EQ(testing_support::DumpCellRow(asked, 24).substr(64, 9), "Quit(Y/N)");
    EXPECT_EQ(pc.TextAt(65, 24, 9), std::string(9, ' '));
}

TEST(FormFields, ARealFieldTakesSinglesOnly) {
    struct Case {
        const char* text;
        bool accepted;
        float value; // 7 stays after a refusal
    };
    const Case cases[] = {{"2.5", true, 2.5f},
                          {"-1E3", true, -1000},
                          {"1E39", false, 7},
                          {"1.2.3", false, 7},
                          {"", false, 7}};
    for (const Case& c : cases) {
        VirtualPc pc("screen refused"); // taken at the beep, the message on screen
        text = c.text;
        float value = 7;
        EXPECT_EQ(toolkit::AcceptSingle(Field, value, 25, 14, "Invalid Input"), c.accepted)
            << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        if (!c.accepted) {
            // The message stands at its place in light red for a second, then goes.
            const std::string refused = pc.Host().Screens().at("refused");
            EXPECT_EQ(testing_support::DumpCellRow(refused, 14).substr(24, 13), "Invalid Input")
                << c.text;
            EXPECT_EQ(testing_support::DumpAttr(refused, 25, 14), 0x0C) << c.text;
            EXPECT_EQ(pc.TextAt(25, 14, 13), std::string(13, ' ')) << c.text;
        }
    }
}

TEST(FormFields, ACountFieldAlwaysConvertsItsDigits) {
    struct Case {
        const char* text;
        int count;
    };
    const Case cases[] = {{"", 0}, {"7", 7}, {"042", 42}, {"999", 999}};
    for (const Case& c : cases) {
        text = c.text;
        int count = -1;
        EXPECT_TRUE(toolkit::AcceptCount(Field, count)) << c.text;
        EXPECT_EQ(count, c.count) << c.text;
    }
}

TEST(FormFields, TextsWrittenAtTheirFieldsInTheGivenColours) {
    VirtualPc pc;
    std::string formula = "x^2";
    std::string low = "-1";
    const toolkit::FormField fields[] = {{7, 11, 60, &toolkit::FormulaChars, &formula},
                                         {9, 14, 12, &toolkit::RealChars, &low}};
    toolkit::WriteFieldTexts(fields, 7, 0);
    EXPECT_EQ(pc.TextAt(7, 11, 4), "x^2 ");
    EXPECT_EQ(pc.TextAt(9, 14, 3), "-1 ");
    EXPECT_EQ(pc.AttrAt(7, 11), 0x70);
    EXPECT_EQ(pc.AttrAt(10, 14), 0x70);
    EXPECT_EQ(pc.AttrAt(11, 14), 0x07); // only the text's own cells

    // Filled, the background shows the whole field and no cell beyond it.
    toolkit::WriteFilledFieldTexts(fields, 1, 14);
    EXPECT_EQ(pc.AttrAt(66, 11), 0x1E);
    EXPECT_EQ(pc.AttrAt(67, 11), 0x07);
    EXPECT_EQ(pc.AttrAt(20, 14), 0x1E);
    EXPECT_EQ(pc.AttrAt(21, 14), 0x07);

    // On entry the first field shows its text and every other field "0", whatever its text.
    toolkit::WriteEntryFields(fields, 2, 15);
    EXPECT_EQ(pc.TextAt(7, 11, 61), "x^2" + std::string(58, ' '));
    EXPECT_EQ(pc.TextAt(9, 14, 13), "0" + std::string(12, ' '));
    EXPECT_EQ(pc.AttrAt(20, 14), 0x2F);
    EXPECT_EQ(low, "-1");
}

} // namespace
