// The action bar under a checked form: quit, help, corrections, the plot of F and the
// screening that leads to the method menu.
#include <string>

#include "expr/expr.h"
#include "help/help.h"
#include "platform/colours.h"
#include "toolkit/action_bar.h"
#include "toolkit/format.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/roots/actions.h"
#include "topics/roots/screening.h"

namespace topics::roots {

namespace colours = platform::colours;

namespace {
constexpr int PromptCol = 52;

// The form again after a page or the plot, its field texts in bg/fg; the loop draws the bar.
toolkit::ActionStep RedrawForm(RootInput& input, int bg, int fg) {
    DrawRootForm();
    WriteFieldTexts(input, bg, fg);
    return toolkit::ActionStep::DrawBar;
}

toolkit::ActionStep ShowHelp(RootInput& input) {
    help::ShowRootHelp();
    return RedrawForm(input, colours::Blue, colours::Yellow);
}

toolkit::ActionStep Plot(RootInput& input) {
    PlotRootFunction(input.XLow, input.XHigh);
    return RedrawForm(input, colours::LightGreen, colours::White);
}

// Alt-R: screens F and runs the method menu, then back to the fields. When the screening
// fails the loop goes on, the message left where the bar was.
toolkit::ActionStep FindRoot(RootInput& input) {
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
        return toolkit::ActionStep::Stay;
    }
    RunMethodMenu(input, screening.FMonotone, screening.SlopeMonotone);
    return toolkit::ActionStep::Corrections;
}
} // namespace

toolkit::ActionEnd RunActionLoop(RootInput& input) {
    const toolkit::BarAction actions[] = {
        {"Esc", "Exit", [] { return toolkit::AskQuit(1, 24); }},
        {"Alt-H", "Help", [&input] { return ShowHelp(input); }},
        {"Alt-C", "Corrections", toolkit::BackToFields},
        {"Alt-P", "Plot", [&input] { return Plot(input); }, input.Valid},
        {"Alt-R", "Find Root", [&input] { return FindRoot(input); }, input.CanSolve},
    };
    return toolkit::RunActionBar(actions);
}

} // namespace topics::roots
