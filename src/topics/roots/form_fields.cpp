// Editing the four fields of the form: each field is edited until its text converts, and the
// key that left it picks the next field, the help page or the quit question.
#include <optional>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/key_bar.h"
#include "toolkit/screen.h"
#include "topics/roots/form.h"

namespace topics::roots {

namespace {
constexpr int FieldCount = 4;
constexpr int MessageMs = 1000;

// Fields 1..FieldCount in this order: the formula, X-Low, X-High, Precision.
const toolkit::FormField Fields[FieldCount] = {
    {7, 11, 60, &toolkit::FormulaChars, &expr::FormulaText},
    {9, 14, 12, &toolkit::RealChars, &Form.XLowText},
    {9, 16, 12, &toolkit::RealChars, &Form.XHighText},
    {12, 18, 9, &toolkit::RealChars, &Form.PrecisionText},
};

float& FieldNumber(int field) {
    return field == 2 ? Form.XLow : field == 3 ? Form.XHigh : Form.Precision;
}

// Compiles the formula or converts a number; shows the reason for one second when it fails.
bool ConvertField(int field) {
    if (field == 1) {
        int err = 0;
        expr::CompileExpression(err);
        if (err != 0) {
            toolkit::ShowMessage(7, 12, 0, 12, MessageMs, expr::ExprErrorText(err));
        }
        return err == 0;
    }
    // A number beyond the single range would become infinite: it is refused as well.
    const toolkit::FormField& f = Fields[field - 1];
    const std::optional<float> value = platform::TextToSingle(*f.text);
    if (!value) {
        toolkit::ShowMessage(25, f.row, 0, 12, MessageMs, "Invalid Input");
        return false;
    }
    FieldNumber(field) = *value;
    return true;
}
} // namespace

bool EditRootForm() {
    Form.Valid = true;
    toolkit::DrawFormKeyBar();
    toolkit::ClearLineFrom(25, 14);
    toolkit::ClearLineFrom(25, 16);
    toolkit::ClearLineFrom(1, 20);
    int field = 1;
    for (;;) {
        const toolkit::FieldEnd end =
            toolkit::EditUntilAccepted(Fields[field - 1], [field] { return ConvertField(field); });
        if (end == toolkit::FieldEnd::Esc) {
            if (!toolkit::AskYesNo(65, 25, "Quit (Y/N)")) {
                return false;
            }
        } else if (end == toolkit::FieldEnd::Help) {
            help::ShowRootHelp();
            DrawRootForm();
            WriteFieldTexts(7, 0);
            toolkit::DrawFormKeyBar();
        } else {
            field = toolkit::NextField(field, FieldCount, end);
            if (field == 0) {
                return true;
            }
        }
    }
}

void WriteFieldTexts(int bg, int fg) { toolkit::WriteFieldTexts(Fields, bg, fg); }

} // namespace topics::roots
