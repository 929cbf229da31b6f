// The form's layout and its four fields: which field follows which key, and the conversion
// that must succeed before a field can be left.
#include "topics/integration/form.h"


#include "expr/expr.h"
#include "help/help.h"
#include "platform/console.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace topics::integration {

IntegrationInput Input;

namespace {
constexpr int FieldCount = 4;
constexpr int FieldBg = 7; // the field texts after a redraw: black on light grey
constexpr int FieldFg = 0;
constexpr int MessageMs = 1000;

enum class FieldEnd { Enter, Previous, Next, Help, Esc };

struct Field {
    int col;
    int row;
    int length;
    const toolkit::CodeSet* allowed;
    int messageCol; // where a failed conversion is reported
    int messageRow;
};

constexpr Field Fields[FieldCount + 1] = {
    {},
    {7, 11, 60, &toolkit::FormulaChars, 7, 12},
    {14, 14, 12, &toolkit::RealChars, 30, 14},
    {14, 16, 12, &toolkit::RealChars, 30, 16},
    {14, 18, 3, &toolkit::DigitChars, 30, 18},
};

std::string& FieldText(int field) {
    switch (field) {
    case 1:
        return expr::FormulaText;
    case 2:
        return Input.lowerText;
    case 3:
        return Input.upperText;
    default:
        return Input.intervalsText;
    }
}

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
    const Field& f = Fields[field];
    switch (field) {
    case 1: {
        int err = 0;
        expr::CompileExpression(err);
        if (err != 0) {
            toolkit::ShowMessage(f.messageCol, f.messageRow, 0, 12, MessageMs,
                                 expr::ExprErrorText(err));
            return false;
        }
        return true;
    }
    case 2:
    case 3:
        if (!ConvertLimit(FieldText(field), field == 2 ? Input.lower : Input.upper)) {
            toolkit::ShowMessage(f.messageCol, f.messageRow, 0, 12, MessageMs, "Invalid Input");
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

FieldEnd EndOf(bool extExit, int key) {
    namespace keys = toolkit::keys;
    if (extExit) {
        if (key == keys::AltH) {
            return FieldEnd::Help;
        }
        return key == keys::Up || key == keys::Left ? FieldEnd::Previous : FieldEnd::Next;
    }
    return key == keys::Esc ? FieldEnd::Esc : FieldEnd::Enter;
}

// Edits the field until it is left with Esc or Alt-H or its text converts.
FieldEnd EditUntilValid(int field) {
    const Field& f = Fields[field];
    for (;;) {
        bool extExit = false;
        int key = 0;
        toolkit::EditField(f.col, f.row, f.length, toolkit::FieldExitKeys, extExit, key, *f.allowed,
                           FieldText(field));
        const FieldEnd end = EndOf(extExit, key);
        if (end == FieldEnd::Esc || end == FieldEnd::Help || ConvertField(field)) {
            return end;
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

void WriteFieldTexts(int bg, int fg) {
    for (int field = 1; field <= FieldCount; ++field) {
        toolkit::WriteAt(Fields[field].col, Fields[field].row, bg, fg, FieldText(field));
    }
}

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
        toolkit::CursorOn();
        const FieldEnd end = EditUntilValid(field);
        toolkit::CursorOff();
        switch (end) {
        case FieldEnd::Esc:
            if (!toolkit::AskYesNo(68, 25, "Quit (Y/N)")) {
                return false;
            }
            break;
        case FieldEnd::Help:
            help::ShowIntegrationHelp();
            DrawIntegrationForm();
            WriteFieldTexts(FieldBg, FieldFg);
            toolkit::DrawFormKeyBar();
            break;
        case FieldEnd::Previous:
            field = field == 1 ? FieldCount : field - 1;
            break;
        case FieldEnd::Next:
            field = field == FieldCount ? 1 : field + 1;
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

} // namespace topics::integration
