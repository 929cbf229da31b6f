// The action bar under a checked form: quit, help, corrections, the plot of F and the
// screening that leads to the method menu.
#include <iterator>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "toolkit/editor.h"
#include "toolkit/format.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "topics/roots/form.h"
#include "topics/roots/screening.h"

namespace topics::roots {

namespace {
constexpr int PromptCol = 52;

enum class Action { Enter, Esc, Help, Corrections, Plot, FindRoot };

// Waits for Enter, Esc or one of the Alt keys the bar offers; other keys are ignored.
Action ReadAction() {
    for (;;) {
        bool extended = false;
        int code = 0;
        toolkit::ReadKeyEx(extended, code);
        if (!extended) {
            if (code == toolkit::keys::Enter) {
                return Action::Enter;
            }
            if (code == toolkit::keys::Esc) {
                return Action::Esc;
            }
        } else if (code == toolkit::keys::AltH) {
            return Action::Help;
        } else if (code == toolkit::keys::AltC) {
            return Action::Corrections;
        } else if (code == toolkit::keys::AltP && Form.Valid) {
            return Action::Plot;
        } else if (code == toolkit::keys::AltR && Form.CanSolve) {
            return Action::FindRoot;
        }
    }
}

// Alt-R: screens F and runs the method menu; false when the screening failed and the action
// loop goes on.
bool FindRoot() {
    toolkit::ClearLineFrom(1, 25);
    toolkit::WriteAt(1, 25, 0, 14, "One moment please...");
    const Screening screening = ScreenFunction(Form.XLow, Form.XHigh);
    if (screening.err != 0) {
        const std::string message = std::string(expr::ExprErrorText(screening.err)) +
                                    toolkit::FormatReal(screening.errX, 12, -1);
        toolkit::ShowMessage(1, 25, 0, 28, 0, message);
        // The prompt ends in column 79 so that it cannot scroll the screen; beside the longest
        // messages it moves up a row.
        const int promptRow = static_cast<int>(message.size()) < PromptCol - 1 ? 25 : 24;
        toolkit::WaitAnyKey(PromptCol, promptRow, 0, 7, "Press any key to continue...");
        return false;
    }
    RunMethodMenu(screening.FMonotone, screening.SlopeMonotone);
    return true;
}
} // namespace

void DrawActionBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", 14},    {5, "Exit", 5},         {11, "Alt-H", 14}, {17, "Help", 5},
        {23, "Alt-C", 14}, {29, "Corrections", 5}, {42, "Alt-P", 14}, {48, "Plot", 5},
        {54, "Alt-R", 14}, {60, "Find Root", 5},
    };
    const int count = Form.CanSolve ? static_cast<int>(std::size(items)) : Form.Valid ? 8 : 6;
    toolkit::DrawKeyBar(items, count);
}

ActionEnd RunActionLoop() {
    for (;;) {
        switch (ReadAction()) {
        case Action::Enter:
            break;
        case Action::Esc:
            if (!toolkit::AskYesNo(1, 24, "Quit (Y/N)")) {
                return ActionEnd::Quit;
            }
            break;
        case Action::Corrections:
            return ActionEnd::Corrections;
        case Action::Help:
            help::ShowRootHelp();
            DrawRootForm();
            WriteFieldTexts(1, 14);
            DrawActionBar();
            break;
        case Action::Plot:
            PlotRootFunction();
            DrawRootForm();
            WriteFieldTexts(10, 15);
            DrawActionBar();
            break;
        case Action::FindRoot:
            if (FindRoot()) {
                return ActionEnd::Corrections;
            }
            break;
        }
    }
}

} // namespace topics::roots
