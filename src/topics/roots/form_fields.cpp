// Editing the four fields of the form: each field is edited until its text converts, and the
// key that left it picks the next field, the help page or the quit question.
#include <optional>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "topics/roots/form.h"

namespace topics::roots {

namespace {
constexpr int FieldCount = 4;
constexpr int MessageMs = 1000;

struct Field {
    int col;
    int row;
    int length;
    const toolkit::CodeSet* allowed;
};

const Field Fields[FieldCount + 1] = {
    {0, 0, 0, nullptr},
    {7, 11, 60, &toolkit::FormulaChars},
    {9, 14, 12, &toolkit::RealChars},
    {9, 16, 12, &toolkit::RealChars},
    {12, 18, 9, &toolkit::RealChars},
};

enum class FieldEnd { Esc, Help, Back, Forward, Enter };

std::string& FieldText(int field) {
    switch (field) {
    case 1:
        return expr::FormulaText;
    case 2:
        return Form.XLowText;
    case 3:
        return Form.XHighText;
    default:
        return Form.PrecisionText;
    }
}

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
    const std::optional<float> value = platform::TextToSingle(FieldText(field));
    if (!value) {
        toolkit::ShowMessage(25, Fields[field].row, 0, 12, MessageMs, "Invalid Input");
        return false;
    }
    FieldNumber(field) = *value;
    return true;
}

// Edits one field until it is left with Esc or Alt-H, or its text converts.
FieldEnd EditRootField(int field) {
    const Field& f = Fields[field];
    for (;;) {
        bool extExit = false;
        int key = 0;
        toolkit::EditField(f.col, f.row, f.length, toolkit::FieldExitKeys, extExit, key, *f.allowed,
                           FieldText(field));
        if (key == toolkit::keys::Esc) {
            return FieldEnd::Esc;
        }
        if (extExit && key == toolkit::keys::AltH) {
            return FieldEnd::Help;
        }
        if (ConvertField(field)) {
            if (!extExit) {
                return FieldEnd::Enter;
            }
            const bool back = key == toolkit::keys::Up || key == toolkit::keys::Left;
            return back ? FieldEnd::Back : FieldEnd::Forward;
        }
    }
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
        toolkit::CursorOn();
        const FieldEnd end = EditRootField(field);
        toolkit::CursorOff();
        switch (end) {
        case FieldEnd::Esc:
            if (!toolkit::AskYesNo(65, 25, "Quit (Y/N)")) {
                return false;
            }
            break;
        case FieldEnd::Help:
            help::ShowRootHelp();
            DrawRootForm();
            WriteFieldTexts(7, 0);
            toolkit::DrawFormKeyBar();
            break;
        case FieldEnd::Back:
            field = field == 1 ? FieldCount : field - 1;
            break;
        case FieldEnd::Forward:
            field = field % FieldCount + 1;
            break;
        case FieldEnd::Enter:
            if (field == FieldCount) {
                return true;
            }
            ++field;
            break;
        }
    }
}

} // namespace topics::roots
