// The action bar under a checked form: quit, help, corrections, the plot of F and the
// screening that leads to the method menu.
#include <iterator>
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/colours.h"
#include "toolkit/format.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/roots/actions.h"
#include "topics/roots/screening.h"

namespace topics::roots {

namespace colours = platform::colours;

namespace {
constexpr int PromptCol = 52;
constexpr int KeyFg = colours::Yellow;
constexpr int MeaningFg = colours::Magenta;

enum class Action { Enter, Esc, Help, Corrections, Plot, FindRoot };

// Waits for Enter, Esc or one of the Alt keys the bar offers; other keys are ignored.
Action ReadAction(const RootInput& input) {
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
        } else if (code == toolkit::keys::AltP && input.Valid) {
            return Action::Plot;
        } else if (code == toolkit::keys::AltR && input.CanSolve) {
            return Action::FindRoot;
        }
    }
}

// Alt-R: screens F and runs the method menu; false when the screening failed and the action
// loop goes on.
bool FindRoot(RootInput& input) {
    toolkit::ClearLineFrom(1, 25);
    toolkit::WriteAt(1, 25, colours::Black, colours::Yellow, "One moment please...");
    const Screening screening = ScreenFunction(input.XLow, input.XHigh);
    if (screening.err != 0) {
        const std::string message = std::string(expr::ExprErrorText(screening.err)) +
                                    toolkit::FormatReal(screening.errX, 12, -1);
        toolkit::ShowMessage(1, 25, colours::Black, colours::Blink + colours::LightRed, 0, message);
        // The prompt ends in column 79 so that it cannot scroll the screen; beside the longest
        // messages it moves up a row.
        const int promptRow = static_cast<int>(message.size()) < PromptCol - 1 ? 25 : 24;
        toolkit::WaitAnyKey(PromptCol, promptRow, colours::Black, colours::LightGrey,
                            "Press any key to continue...");
        return false;
    }
    RunMethodMenu(input, screening.FMonotone, screening.SlopeMonotone);
    return true;
}
} // namespace

void DrawActionBar(const RootInput& input) {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", KeyFg},    {5, "Exit", MeaningFg},
        {11, "Alt-H", KeyFg}, {17, "Help", MeaningFg},
        {23, "Alt-C", KeyFg}, {29, "Corrections", MeaningFg},
        {42, "Alt-P", KeyFg}, {48, "Plot", MeaningFg},
        {54, "Alt-R", KeyFg}, {60, "Find Root", MeaningFg},
    };
    const int count = input.CanSolve ? static_cast<int>(std::size(items)) : input.Valid ? 8 : 6;
    toolkit::DrawKeyBar(items, count);
}

ActionEnd RunActionLoop(RootInput& input) {
    for (;;) {
        switch (ReadAction(input)) {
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
            WriteFieldTexts(input, colours::Blue, colours::Yellow);
            DrawActionBar(input);
            break;
        case Action::Plot:
            PlotRootFunction(input.XLow, input.XHigh);
            DrawRootForm();
            WriteFieldTexts(input, colours::LightGreen, colours::White);
            DrawActionBar(input);
            break;
        case Action::FindRoot:
            if (FindRoot(input)) {
                return ActionEnd::Corrections;
            }
            break;
        }
    }
}

} // namespace topics::roots
