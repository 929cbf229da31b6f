// The differential-equation topic's dialogue: editing the form field by field, the check, the
// action bar and the method menu, until the user confirms the quit question.
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/console.h"
#include "platform/system.h"
#include "plot/plot.h"
#include "toolkit/editor.h"
#include "toolkit/form_fields.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/ode/form.h"
#include "topics/ode/ode.h"

namespace topics::ode {

namespace {
namespace keys = toolkit::keys;

constexpr int EulerItem = 1;
constexpr int RungeKuttaItem = 2;
constexpr int ExitItem = 3;
constexpr int FormulaFieldLength = 60;

enum class ActionEnd { Quit, Corrections };

std::string& TextOf(int field, OdeInput& input) {
    switch (field) {
    case 1:
        return expr::FormulaText;
    case 2:
        return input.xLowText;
    case 3:
        return input.xHighText;
    case 4:
        return input.y0Text;
    default:
        return input.intervalsText;
    }
}

// Converts the field's text into its value; false (with a message for one second) when it
// does not convert.
bool ConvertField(int field, OdeInput& input) {
    const FieldPlace& place = PlaceOf(field);
    if (field == 1) {
        int err = 0;
        expr::CompileExpression(err);
        if (err != 0) {
            toolkit::ShowMessage(place.messageCol, place.messageRow, 0, 12, 1000,
                                 expr::ExprErrorText(err));
        }
        return err == 0;
    }
    if (field == FieldCount) {
        input.intervals = static_cast<int>(platform::TextToInt(input.intervalsText).value_or(0));
        return true; // three digits always convert
    }
    const std::optional<float> value = RealFieldValue(TextOf(field, input));
    if (!value) {
        toolkit::ShowMessage(place.messageCol, place.messageRow, 0, 12, 1000, "Invalid input");
        return false;
    }
    (field == 2 ? input.xLow : field == 3 ? input.xHigh : input.y0) = *value;
    return true;
}

toolkit::FormField FieldOf(int field, OdeInput& input) {
    const FieldPlace& place = PlaceOf(field);
    const toolkit::CodeSet& allowed = field == 1            ? toolkit::FormulaChars
                                      : field == FieldCount ? toolkit::DigitChars
                                                            : toolkit::RealChars;
    return {place.col, place.row, place.length, &allowed, &TextOf(field, input)};
}

// One pass over the form from field 1; false when the user quit.
bool EditForm(OdeInput& input) {
    toolkit::DrawFormKeyBar();
    toolkit::ClearLineFrom(25, 16);
    toolkit::ClearLineFrom(1, 22);
    int field = 1;
    while (field != 0) {
        const toolkit::FieldEnd end = toolkit::EditUntilAccepted(
            FieldOf(field, input), [field, &input] { return ConvertField(field, input); });
        if (end == toolkit::FieldEnd::Esc) {
            if (!toolkit::AskYesNo(65, 24, "Quit(Y/N)")) {
                return false;
            }
        } else if (end == toolkit::FieldEnd::Help) {
            help::ShowDifferentialHelp();
            toolkit::ClearLineFrom(1, 25);
            DrawForm();
            WriteFieldTexts(input);
            toolkit::DrawFormKeyBar();
        } else {
            field = toolkit::NextField(field, FieldCount, end);
        }
    }
    return true;
}

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::SetMenuItem(menu, 0, 1, 25, "Solve Using :", 0, 0, "");
    toolkit::SetMenuItem(menu, EulerItem, 20, 25, "Euler's ", 0, 0, "");
    toolkit::SetMenuItem(menu, RungeKuttaItem, 31, 25, "Runge Kutta", 0, 0, "");
    toolkit::SetMenuItem(menu, ExitItem, 45, 25, "Exit", 0, 0, "");
}

// The method menu, reopened on the method just run, until its "Exit".
void RunMethodMenu(const OdeInput& input) {
    toolkit::MenuTable menu;
    FillMethodMenu(menu);
    int current = EulerItem;
    toolkit::ClearLineFrom(1, 25);
    toolkit::DrawMenu(menu, ExitItem, current);
    for (;;) {
        current = toolkit::RunMenu(menu, ExitItem, current);
        if (current == ExitItem) {
            return;
        }
        if (current == EulerItem) {
            EulerMethod(input.xLow, input.xHigh, input.y0, input.intervals);
        } else {
            RungeKuttaMethod(input.xLow, input.xHigh, input.y0, input.intervals);
        }
        FillMethodMenu(menu);
        toolkit::ClearLineFrom(1, 25);
        DrawForm();
        WriteFieldTexts(input);
        toolkit::DrawMenu(menu, ExitItem, current);
        toolkit::CursorOff();
    }
}

ActionEnd RunActionLoop(const OdeInput& input) {
    for (;;) {
        bool extended = false;
        int code = 0;
        do {
            toolkit::ReadKeyEx(extended, code);
        } while (extended ? code != keys::AltD && code != keys::AltH && code != keys::AltC
                          : code != keys::Esc);
        if (!extended) {
            // The question shows green on black even after an earlier one cleared its row.
            platform::console::SetTextBackground(0);
            platform::console::SetTextColour(2);
            if (!toolkit::AskYesNo(65, 24, "Quit (Y/N)")) {
                return ActionEnd::Quit;
            }
        } else if (code == keys::AltC) {
            return ActionEnd::Corrections;
        } else if (code == keys::AltH) {
            help::ShowDifferentialHelp();
            DrawForm();
            WriteFieldTexts(input);
            DrawActionBar();
        } else {
            RunMethodMenu(input);
            return ActionEnd::Corrections;
        }
    }
}
} // namespace

void RunDifferentialEquations() {
    OdeInput input;
    expr::FormulaText.assign(FormulaFieldLength, ' ');
    plot::SampleCount = 1;
    DrawForm();
    WriteEntryTexts();
    for (;;) {
        if (!EditForm(input)) {
            return;
        }
        if (!ValidateDifferential(input)) {
            toolkit::WaitAnyKey(51, 25, 0, 14, "Press Any Key To Continue...");
            continue;
        }
        plot::SampleCount = static_cast<std::int16_t>(input.intervals + 1);
        DrawActionBar();
        if (RunActionLoop(input) == ActionEnd::Quit) {
            return;
        }
    }
}

} // namespace topics::ode
