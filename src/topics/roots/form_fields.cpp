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
#include "topics/roots/form.h"

namespace topics::roots {

namespace colours = platform::colours;

namespace {
constexpr int FieldCount = 4;
constexpr toolkit::QuitQuestion Quit = {65, 25, "Quit (Y/N)"};

// Fields 1..FieldCount in this order: the formula, X-Low, X-High, Precision.
std::array<toolkit::FormField, FieldCount> FieldsOf(RootInput& input) {
    return {{
        {7, 11, 60, &toolkit::FormulaChars, &expr::FormulaText},
        {9, 14, 12, &toolkit::RealChars, &input.XLowText},
        {9, 16, 12, &toolkit::RealChars, &input.XHighText},
        {12, 18, 9, &toolkit::RealChars, &input.PrecisionText},
    }};
}

float& NumberOf(int field, RootInput& input) {
    return field == 2 ? input.XLow : field == 3 ? input.XHigh : input.Precision;
}

// Compiles the formula or converts a number; shows the reason for one second when it fails.
bool ConvertField(const toolkit::FormField& f, int field, RootInput& input) {
    if (field == 1) {
        return AcceptFormula(7, 12);
    }
    return toolkit::AcceptSingle(f, NumberOf(field, input), 25, f.row, "Invalid Input");
}
} // namespace

bool EditRootForm(RootInput& input) {
    input.Valid = true;
    toolkit::ClearLineFrom(25, 14);
    toolkit::ClearLineFrom(25, 16);
    toolkit::ClearLineFrom(1, 20);
    return toolkit::EditFormulaForm(FieldsOf(input), input, ConvertField, Quit, [&input] {
        help::ShowRootHelp();
        DrawRootForm();
        WriteFieldTexts(input, colours::LightGrey, colours::Black);
    });
}

void WriteEntryTexts(RootInput& input) {
    // Background 10 shows green: a text background keeps three bits.
    toolkit::WriteEntryFields(FieldsOf(input), colours::LightGreen, colours::White);
}

void WriteFieldTexts(RootInput& input, int bg, int fg) {
    toolkit::WriteFieldTexts(FieldsOf(input), bg, fg);
}

} // namespace topics::roots
