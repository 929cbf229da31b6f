// The form's five fields: where each stands, what it takes and how its text converts, their
// texts as drawn, and the pass over them.
#include <array>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/colours.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/screen.h"
#include "topics/formula_field.h"
#include "topics/ode/form.h"

namespace topics::ode {

namespace colours = platform::colours;

namespace {
constexpr int FieldCount = 5;
constexpr toolkit::QuitQuestion Quit = {65, 24, "Quit(Y/N)"};

// Fields 1..FieldCount in this order: F'(X,Y), X-Low, X-High, Y0, # Intervals.
std::array<toolkit::FormField, FieldCount> FieldsOf(OdeInput& input) {
    return {{
        {10, 11, 60, &toolkit::FormulaChars, &expr::FormulaText},
        {9, 14, 12, &toolkit::RealChars, &input.XLowText},
        {9, 16, 12, &toolkit::RealChars, &input.XHighText},
        {9, 18, 12, &toolkit::RealChars, &input.Y0Text},
        {14, 20, 3, &toolkit::DigitChars, &input.IntervalsText},
    }};
}

float& NumberOf(int field, OdeInput& input) {
    return field == 2 ? input.XLow : field == 3 ? input.XHigh : input.Y0;
}

// Converts the field's text into its value; false (with a message for one second) when it
// does not convert.
bool ConvertField(const toolkit::FormField& f, int field, OdeInput& input) {
    if (field == 1) {
        return AcceptFormula(7, 12);
    }
    if (field == FieldCount) {
        return toolkit::AcceptCount(f, input.Intervals);
    }
    return toolkit::AcceptSingle(f, NumberOf(field, input), 25, f.row, "Invalid input");
}
} // namespace

void WriteEntryTexts(OdeInput& input) {
    // The intervals field shows 0 although its text is "1".
    toolkit::WriteEntryFields(FieldsOf(input), colours::LightGrey, colours::Black);
}

void WriteFieldTexts(OdeInput& input) {
    toolkit::WriteFilledFieldTexts(FieldsOf(input), colours::LightGrey, colours::Black);
}

bool EditDifferentialForm(OdeInput& input) {
    toolkit::ClearLineFrom(25, 16);
    toolkit::ClearLineFrom(1, 22);
    return toolkit::EditFormulaForm(FieldsOf(input), input, ConvertField, Quit, [&input] {
        help::ShowDifferentialHelp();
        toolkit::ClearLineFrom(1, 25);
        DrawDifferentialForm();
        WriteFieldTexts(input);
    });
}

} // namespace topics::ode
