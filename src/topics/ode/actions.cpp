// What the keys of the action bar do once the input has passed the check: help, corrections,
// and the method menu that runs Euler's and the Runge-Kutta method.
#include "topics/ode/actions.h"

#include "help/help.h"
#include "toolkit/action_bar.h"
#include "toolkit/menu.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/ode/ode.h"

namespace topics::ode {

namespace {
constexpr int EulerItem = 1;
constexpr int RungeKuttaItem = 2;
constexpr int ExitItem = 3;

// Item numbers start at 1 and the array at 0, so an item's entry is found at its number minus one;
// ExitItem doubles as the array length and must stay the highest number.
constexpr toolkit::RowItem MethodItems[ExitItem] = {
    {"Euler's ", 20}, {"Runge Kutta", 31}, {"Exit", 45}};
// Reordering the first two entries without their constants stops the build here, where it would
// otherwise run one method under the other's label.
static_assert(MethodItems[EulerItem - 1].label == "Euler's " &&
              MethodItems[RungeKuttaItem - 1].label == "Runge Kutta");

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::FillRowMenu(menu, 25, "Solve Using :", MethodItems);
}

// The method menu, reopened on the method just run, until its "Exit".
void RunMethodMenu(OdeInput& input) {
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
            EulerMethod(input.XLow, input.XHigh, input.Y0, input.Intervals);
        } else {
            RungeKuttaMethod(input.XLow, input.XHigh, input.Y0, input.Intervals);
        }
        // A replay passes through the graphics screen, and a failed run leaves its message on row
        // 25, so the form, its texts and the menu are all put back. DrawDifferentialForm clears
        // the screen and therefore has to come before the texts and the menu.
        FillMethodMenu(menu);
        toolkit::ClearLineFrom(1, 25);
        DrawDifferentialForm();
        WriteFieldTexts(input);
        toolkit::DrawMenu(menu, ExitItem, current);
        toolkit::CursorOff();
    }
}

toolkit::ActionStep ShowHelp(OdeInput& input) {
    help::ShowDifferentialHelp();
    // Drawing the form clears the screen, the action bar with it; the texts follow the form, and
    // DrawBar has the bar drawn again.
    DrawDifferentialForm();
    WriteFieldTexts(input);
    return toolkit::ActionStep::DrawBar;
}

toolkit::ActionStep Solve(OdeInput& input) {
    RunMethodMenu(input);
    return toolkit::ActionStep::Corrections;
}
} // namespace

toolkit::ActionEnd RunActionLoop(OdeInput& input) {
    // The handlers hold input by reference, so values changed through them reach the caller; the
    // array only has to last for the RunActionBar call below.
    const toolkit::BarAction actions[] = {
        {"Esc", "Exit", [] { return toolkit::AskQuitInGreen(65, 24); }},
        {"Alt-H", "Help", [&input] { return ShowHelp(input); }},
        {"Alt-C", "Corrections", toolkit::BackToFields},
        {"Alt-D", "Solve Differential Equation", [&input] { return Solve(input); }},
    };
    return toolkit::RunActionBar(actions);
}

} // namespace topics::ode
