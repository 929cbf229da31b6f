// The method menu: the methods the screening allows, each run on the graphics screen, until
// the user chooses "Exit".
#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
using Method = float (*)(float xLow, float xHigh, float precision);

// Items 1..4 of the menu in this order, as far as the screening allows them.
const Method Methods[] = {Bisection, RegulaFalsi, ChordMethod, NewtonRaphson};

// Fills the menu for the screening's verdict; returns its item count, "Exit" being the last.
int FillRootMethodMenu(toolkit::MenuTable& menu, bool fMonotone, bool slopeMonotone) {
    toolkit::SetMenuItem(menu, 0, 1, 25, "Find Root Using :", 0, 0, "");
    toolkit::SetMenuItem(menu, 1, 20, 25, "Bisection", 0, 0, "");
    toolkit::SetMenuItem(menu, 2, 31, 25, "Regula-Falsi", 0, 0, "");
    if (!fMonotone) {
        toolkit::SetMenuItem(menu, 3, 45, 25, "Exit", 0, 0, "");
        return 3;
    }
    toolkit::SetMenuItem(menu, 3, 45, 25, "Chord", 0, 0, "");
    if (!slopeMonotone) {
        toolkit::SetMenuItem(menu, 4, 52, 25, "Exit", 0, 0, "");
        return 4;
    }
    toolkit::SetMenuItem(menu, 4, 52, 25, "Newton-Raphson", 0, 0, "");
    toolkit::SetMenuItem(menu, 5, 68, 25, "Exit", 0, 0, "");
    return 5;
}
} // namespace

void RunMethodMenu(RootInput& input, bool fMonotone, bool slopeMonotone) {
    toolkit::MenuTable menu{};
    const int count = FillRootMethodMenu(menu, fMonotone, slopeMonotone);
    int choice = 1;
    for (;;) {
        toolkit::ClearLineFrom(1, 25);
        DrawRootForm();
        WriteFieldTexts(input, platform::colours::LightGreen, platform::colours::White);
        if (!fMonotone) {
            toolkit::WriteAt(1, 20, platform::colours::Black, platform::colours::LightRed,
                             "Function in not monotone inside range.");
        } else if (!slopeMonotone) {
            toolkit::WriteAt(1, 20, platform::colours::Black, platform::colours::LightRed,
                             "Derivative is not monotone inside range.");
        }
        toolkit::DrawMenu(menu, count, choice);
        choice = toolkit::RunMenu(menu, count, choice);
        if (choice == count) {
            return;
        }
        platform::graph::SetMode(platform::graph::GetMode());
        Methods[choice - 1](input.XLow, input.XHigh, input.Precision);
        platform::graph::RestoreTextMode();
    }
}

} // namespace topics::roots
