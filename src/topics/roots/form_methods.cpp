// The method menu: the methods the screening allows, each run on the graphics screen, until
// the user chooses "Exit".
#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/roots/actions.h"
#include "topics/roots/roots.h"

namespace topics::roots {

namespace {
using Method = float (*)(float xLow, float xHigh, float precision);

// Items 1..4 of the menu in this order, as far as the screening allows them; "Exit" follows
// in the column of the first method left out.
const Method Methods[] = {Bisection, RegulaFalsi, ChordMethod, NewtonRaphson};
constexpr toolkit::RowItem MethodItems[] = {
    {"Bisection", 20}, {"Regula-Falsi", 31}, {"Chord", 45}, {"Newton-Raphson", 52}};
constexpr int MethodCount = static_cast<int>(std::size(Methods));
static_assert(std::size(MethodItems) == MethodCount);
constexpr int ExitColAfterAll = 68;

// Fills the menu for the screening's verdict; returns its item count, "Exit" being the last.
int FillRootMethodMenu(toolkit::MenuTable& menu, bool fMonotone, bool slopeMonotone) {
    const int offered = !fMonotone ? 2 : !slopeMonotone ? 3 : MethodCount;
    std::array<toolkit::RowItem, MethodCount + 1> items{};
    std::copy_n(std::begin(MethodItems), offered, items.begin());
    items[offered] = {"Exit", offered < MethodCount ? MethodItems[offered].col : ExitColAfterAll};
    toolkit::FillRowMenu(menu, 25, "Find Root Using :",
                         std::span(items).first(static_cast<std::size_t>(offered) + 1));
    return offered + 1;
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
