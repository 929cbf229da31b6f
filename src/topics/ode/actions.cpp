// What the keys of the action bar do once the input has passed the check: help, corrections,
// and the method menu that runs Euler's and the Runge-Kutta method.
#include "topics/ode/actions.h"

#include <iterator>

#include "help/help.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/ode/ode.h"

namespace topics::ode {

namespace colours = platform::colours;

namespace {
namespace keys = toolkit::keys;

constexpr int EulerItem = 1;
constexpr int RungeKuttaItem = 2;
constexpr int ExitItem = 3;
constexpr int KeyFg = colours::Yellow;
constexpr int MeaningFg = colours::Magenta;

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::SetMenuItem(menu, 0, 1, 25, "Solve Using :", 0, 0, "");
    toolkit::SetMenuItem(menu, EulerItem, 20, 25, "Euler's ", 0, 0, "");
    toolkit::SetMenuItem(menu, RungeKuttaItem, 31, 25, "Runge Kutta", 0, 0, "");
    toolkit::SetMenuItem(menu, ExitItem, 45, 25, "Exit", 0, 0, "");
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
        FillMethodMenu(menu);
        toolkit::ClearLineFrom(1, 25);
        DrawDifferentialForm();
        WriteFieldTexts(input);
        toolkit::DrawMenu(menu, ExitItem, current);
        toolkit::CursorOff();
    }
}
} // namespace

void DrawActionBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", KeyFg},    {5, "Exit", MeaningFg},
        {11, "Alt-H", KeyFg}, {17, "Help", MeaningFg},
        {23, "Alt-C", KeyFg}, {29, "Corrections", MeaningFg},
        {42, "Alt-D", KeyFg}, {48, "Solve Differential Equation", MeaningFg},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

ActionEnd RunActionLoop(OdeInput& input) {
    for (;;) {
        bool extended = false;
        int code = 0;
        do {
            toolkit::ReadKeyEx(extended, code);
        } while (extended ? code != keys::AltD && code != keys::AltH && code != keys::AltC
                          : code != keys::Esc);
        if (!extended) {
            // The question shows green on black even after an earlier one cleared its row.
            platform::console::SetTextBackground(colours::Black);
            platform::console::SetTextColour(colours::Green);
            if (!toolkit::AskYesNo(65, 24, "Quit (Y/N)")) {
                return ActionEnd::Quit;
            }
        } else if (code == keys::AltC) {
            return ActionEnd::Corrections;
        } else if (code == keys::AltH) {
            help::ShowDifferentialHelp();
            DrawDifferentialForm();
            WriteFieldTexts(input);
            DrawActionBar();
        } else {
            RunMethodMenu(input);
            return ActionEnd::Corrections;
        }
    }
}

} // namespace topics::ode
