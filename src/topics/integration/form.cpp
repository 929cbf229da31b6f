// The form's layout and its four fields: which field follows which key, and the conversion
// that must succeed before a field can be left.
#include "topics/integration/form.h"

#include <optional>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/console.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/key_bar.h"
#include "toolkit/screen.h"

namespace topics::integration {

IntegrationInput Input;

namespace {
constexpr int FieldCount = 4;
constexpr int FieldBg = 7; // the field texts after a redraw: black on light grey
constexpr int FieldFg = 0;
constexpr int MessageMs = 1000;
constexpr int LimitMessageCol = 30; // where a limit that does not convert is reported

// Fields 1..FieldCount in this order: the formula, the two limits, the intervals.
const toolkit::FormField Fields[FieldCount] = {
    {7, 11, 60, &toolkit::FormulaChars, &expr::FormulaText},
    {14, 14, 12, &toolkit::RealChars, &Input.lowerText},
    {14, 16, 12, &toolkit::RealChars, &Input.upperText},
    {14, 18, 3, &toolkit::DigitChars, &Input.intervalsText},
};

// A limit must be a number a single real can hold.
bool ConvertLimit(const std::string& text, float& value) {
    const std::optional<float> converted = platform::TextToSingle(text);
    if (!converted) {
        return false;
    }
    value = *converted;
    return true;
}

// Converts the field's text into its value; on failure shows why and returns false.
bool ConvertField(int field) {
    const toolkit::FormField& f = Fields[field - 1];
    switch (field) {
    case 1: {
        int err = 0;
        expr::CompileExpression(err);
        if (err != 0) {
            toolkit::ShowMessage(7, 12, 0, 12, MessageMs, expr::ExprErrorText(err));
            return false;
        }
        return true;
    }
    case 2:
    case 3:
        if (!ConvertLimit(*f.text, field == 2 ? Input.lower : Input.upper)) {
            toolkit::ShowMessage(LimitMessageCol, f.row, 0, 12, MessageMs, "Invalid Input");
            return false;
        }
        return true;
    default: {
        // At most three digits: the conversion cannot fail.
        const auto count = platform::TextToInt(Input.intervalsText);
        Input.intervals = count ? static_cast<int>(*count) : 0;
        return true;
    }
    }
}
} // namespace

void ResetIntegrationInput() {
    expr::FormulaText.assign(60, ' ');
    Input = IntegrationInput{};
    Input.lowerText = "0";
    Input.upperText = "0";
    Input.intervalsText = "1";
}

void DrawIntegrationForm() {
    platform::console::SetTextBackground(0);
    platform::console::SetTextColour(0);
    platform::console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, 10);
    toolkit::WriteCentred(4, "N U M E R I C A L    I N T E G R A T I O N");
    toolkit::WriteAt(1, 11, 0, 13, "F(x)");
    toolkit::WriteAt(6, 11, 0, 15, "[");
    toolkit::WriteAt(67, 11, 0, 15, "]");
    toolkit::WriteAt(1, 14, 0, 13, "Lower Limit");
    toolkit::WriteAt(13, 14, 0, 15, "[            ]");
    toolkit::WriteAt(1, 16, 0, 13, "Upper Limit");
    toolkit::WriteAt(13, 16, 0, 15, "[            ]");
    toolkit::WriteAt(1, 18, 0, 13, "# Intervals");
    toolkit::WriteAt(13, 18, 0, 15, "[   ]");
}

void WriteFieldTexts(int bg, int fg) { toolkit::WriteFieldTexts(Fields, bg, fg); }

void WriteInitialFields() {
    // Background 10 shows green: the text background takes three bits.
    toolkit::WriteAt(7, 11, 10, 15, expr::FormulaText);
    toolkit::WriteAt(14, 14, 10, 15, "0           ");
    toolkit::WriteAt(14, 16, 10, 15, "0           ");
    toolkit::WriteAt(14, 18, 10, 15, "0  ");
}

bool EditIntegrationForm() {
    toolkit::DrawFormKeyBar();
    toolkit::ClearLineFrom(30, 14);
    toolkit::ClearLineFrom(30, 16);
    toolkit::ClearLineFrom(30, 18);
    toolkit::ClearLineFrom(1, 20);
    int field = 1;
    for (;;) {
        const toolkit::FieldEnd end =
            toolkit::EditUntilAccepted(Fields[field - 1], [field] { return ConvertField(field); });
        if (end == toolkit::FieldEnd::Esc) {
            if (!toolkit::AskYesNo(68, 25, "Quit (Y/N)")) {
                return false;
            }
        } else if (end == toolkit::FieldEnd::Help) {
            help::ShowIntegrationHelp();
            DrawIntegrationForm();
            WriteFieldTexts(FieldBg, FieldFg);
            toolkit::DrawFormKeyBar();
        } else {
            field = toolkit::NextField(field, FieldCount, end);
            if (field == 0) {
                return true;
            }
        }
    }
}

} // namespace topics::integration
