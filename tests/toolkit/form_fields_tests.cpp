// The forms' shared field loop: how each end key leaves a field, the field that follows it,
// and the re-edit of a field until its text is accepted.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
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
}

} // namespace
