// The form's two fields: the argument Z, which must convert to a single before it may be
// left, and the number of terms; the pass over them, with the quit question and the
// function's explanation page; the form's picture with its texts.
#include <array>
#include <span>

#include "platform/colours.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/screen.h"
#include "topics/series/actions.h"
#include "topics/series/form.h"

namespace topics::series {

namespace colours = platform::colours;

namespace {
constexpr int FieldCount = 2;
constexpr int ArgumentField = 1;
constexpr toolkit::QuitQuestion Quit = {70, 25, "Quit (Y/N)"};

// Fields 1..FieldCount in this order: Z, # Terms.
std::array<toolkit::FormField, FieldCount> FieldsOf(SeriesInput& input) {
    return {{
        {8, 8, 12, &toolkit::RealChars, &input.ArgumentText},
        {54, 8, 3, &toolkit::DigitChars, &input.TermsText},
    }};
}

// Converts the field's text into its value; an argument that is no single is refused below
// its field.
bool ConvertField(const toolkit::FormField& f, int field, SeriesInput& input) {
    if (field == ArgumentField) {
        return toolkit::AcceptSingle(f, input.Argument, 8, 9, "Invalid Input");
    }
    return toolkit::AcceptCount(f, input.TermCount);
}

// The texts in black on light grey, each filling its field.
void WriteFields(std::span<const toolkit::FormField> fields) {
    toolkit::WriteFilledFieldTexts(fields, colours::LightGrey, colours::Black);
}

// The texts in yellow on black, as the editor leaves a field.
void WriteLeftFields(std::span<const toolkit::FormField> fields) {
    toolkit::WriteFieldTexts(fields, colours::Black, colours::Yellow);
}
} // namespace

bool EditSeriesInput(const FunctionScreen& screen, SeriesInput& input) {
    const auto fields = FieldsOf(input);
    WriteFields(fields);
    ShowInputKeys();
    toolkit::ClearLineFrom(1, 9); // earlier messages
    bool left[FieldCount] = {};   // left with Enter or an arrow: the editor shows it in yellow
    const auto accept = [&](int field) {
        left[field - 1] = true;
        return ConvertField(fields[field - 1], field, input);
    };
    const auto help = [&](int) {
        // The page leaves the screen cleared: the form returns as it was and the edit goes on
        // in the same field.
        ShowExplanation(screen.kind);
        DrawSeriesHeader(screen.title);
        for (int field = 1; field <= FieldCount; ++field) {
            const auto one = std::span(fields).subspan(static_cast<std::size_t>(field - 1), 1);
            if (left[field - 1]) {
                WriteLeftFields(one);
            } else {
                WriteFields(one);
            }
        }
        ShowInputKeys();
    };
    return toolkit::EditFormFields(fields, accept, Quit, help);
}

} // namespace topics::series
