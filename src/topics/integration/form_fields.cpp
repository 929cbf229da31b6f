// The form's four fields: where each stands, what it takes and how its text converts, and the
// pass over them.
#include <array>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/colours.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/screen.h"
#include "topics/formula_field.h"
#include "topics/integration/form.h"

namespace topics::integration {

namespace colours = platform::colours;

namespace {
constexpr int FieldCount = 4;
constexpr int LimitMessageCol = 30; // where a limit that does not convert is reported
constexpr toolkit::QuitQuestion Quit = {68, 25, "Quit (Y/N)"};

// Fields 1..FieldCount in this order: the formula, the two limits, the intervals.
std::array<toolkit::FormField, FieldCount> FieldsOf(IntegrationInput& input) {
    return {{
        {7, 11, 60, &toolkit::FormulaChars, &expr::FormulaText},
        {14, 14, 12, &toolkit::RealChars, &input.LowerText},
        {14, 16, 12, &toolkit::RealChars, &input.UpperText},
        {14, 18, 3, &toolkit::DigitChars, &input.IntervalsText},
    }};
}

// Converts the field's text into its value; on failure shows why and returns false.
bool ConvertField(const toolkit::FormField& f, int field, IntegrationInput& input) {
    if (field == 1) {
        return AcceptFormula(7, 12);
    }
    if (field == FieldCount) {
        return toolkit::AcceptCount(f, input.Intervals);
    }
    float& limit = field == 2 ? input.Lower : input.Upper;
    return toolkit::AcceptSingle(f, limit, LimitMessageCol, f.row, "Invalid Input");
}
} // namespace

void WriteEntryTexts(IntegrationInput& input) {
    // Background 10 shows green: a text background keeps three bits.
    toolkit::WriteEntryFields(FieldsOf(input), colours::LightGreen, colours::White);
}

void WriteFieldTexts(IntegrationInput& input, int bg, int fg) {
    toolkit::WriteFieldTexts(FieldsOf(input), bg, fg);
}

bool EditIntegrationForm(IntegrationInput& input) {
    toolkit::ClearLineFrom(30, 14);
    toolkit::ClearLineFrom(30, 16);
    toolkit::ClearLineFrom(30, 18);
    toolkit::ClearLineFrom(1, 20);
    return toolkit::EditFormulaForm(FieldsOf(input), input, ConvertField, Quit, [&input] {
        help::ShowIntegrationHelp();
        DrawIntegrationForm();
        WriteFieldTexts(input, colours::LightGrey, colours::Black);
    });
}

} // namespace topics::integration
