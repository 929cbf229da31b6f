// The two-field form of a function screen: the argument Z, converted to a single before the
// field may be left, and the number of terms; Esc asks to leave, Alt-H shows the function's
// explanation page.
#include <optional>
#include <string>

#include "platform/colours.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/screen.h"
#include "topics/series/screen.h"

namespace topics::series {

namespace {
namespace colours = platform::colours;

constexpr int ArgumentField = 1;
constexpr int TermsField = 2;
constexpr int FieldCount = 2;
constexpr int MessageMs = 1000;

// The field's place with its text in black on light grey, filling the field.
void WriteField(const toolkit::FormField& field) {
    std::string text = field.text->substr(0, static_cast<std::size_t>(field.maxLen));
    text.resize(static_cast<std::size_t>(field.maxLen), ' ');
    toolkit::WriteAt(field.col, field.row, colours::LightGrey, colours::Black, text);
}

// Converts field's text into its value; an argument that is not a single shows why.
bool ConvertField(int field, SeriesInput& input) {
    if (field == ArgumentField) {
        const std::optional<float> z = platform::TextToSingle(input.argumentText);
        if (!z) {
            toolkit::ShowMessage(8, 9, colours::Black, colours::LightRed, MessageMs,
                                 "Invalid Input");
            return false;
        }
        input.argument = *z;
        return true;
    }
    // At most three digits: the conversion cannot fail.
    input.termCount = static_cast<int>(platform::TextToInt(input.termsText).value_or(0));
    return true;
}

// One pass over the fields from the first: each edited until accepted, Esc asking the quit
// question, Alt-H showing help in the same field. False when the user chose to leave.
template <typename Accept, typename Help>
bool EditFields(const toolkit::FormField (&fields)[FieldCount], Accept accept, Help help) {
    int field = ArgumentField;
    while (field != 0) {
        const toolkit::FieldEnd end =
            toolkit::EditUntilAccepted(fields[field - 1], [&] { return accept(field); });
        if (end == toolkit::FieldEnd::Esc) {
            if (!toolkit::AskYesNo(70, 25, "Quit (Y/N)")) {
                return false;
            }
        } else if (end == toolkit::FieldEnd::Help) {
            help(field);
        } else {
            field = toolkit::NextField(field, FieldCount, end);
        }
    }
    return true;
}
} // namespace

bool EditSeriesInput(int kind, SeriesInput& input) {
    const toolkit::FormField fields[FieldCount] = {
        {8, 8, ArgumentLength, &toolkit::RealChars, &input.argumentText},
        {54, 8, TermsLength, &toolkit::DigitChars, &input.termsText},
    };
    WriteField(fields[0]);
    WriteField(fields[1]);
    ShowInputKeys();
    toolkit::ClearLineFrom(1, 9);
    return EditFields(
        fields, [&input](int field) { return ConvertField(field, input); },
        [&](int field) {
            // The page leaves the screen cleared: only the key line and this field return.
            ShowExplanation(kind);
            ShowInputKeys();
            WriteField(fields[field - 1]);
        });
}

} // namespace topics::series
