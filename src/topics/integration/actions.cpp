// What the keys of the action bar do once the input has passed the check: help, corrections,
// the plot of F, and the method menu that runs the rules.
#include "topics/integration/actions.h"

#include <array>

#include "help/help.h"
#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/action_bar.h"
#include "toolkit/menu.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/integration/integration.h"
#include "topics/integration/strips.h"

namespace topics::integration {

namespace colours = platform::colours;

namespace {
// Each key of the bar is bound to a function that does its work and returns the step the bar takes
// next. Help, the plot and the rules take over the screen, so the form is drawn again after each
// of them. One IntegrationInput is passed by reference through them all, and nothing here converts
// or checks it, so it must already have passed the form's check.
constexpr int MidpointItem = 1;
constexpr int TrapezoidalItem = 2;
constexpr int SimpsonItem = 3;
constexpr int ExitItem = 4;

constexpr toolkit::RowItem MethodItems[ExitItem] = {
    {"Mid-Point", 20}, {"Trapezoidal", 31}, {"Simpson's", 44}, {"Exit", 56}};
// The item numbers count from 1 and the table from 0, hence the - 1. A reordered table stops the
// build instead of running another rule than its label says.
static_assert(MethodItems[MidpointItem - 1].label == "Mid-Point" &&
              MethodItems[TrapezoidalItem - 1].label == "Trapezoidal" &&
              MethodItems[SimpsonItem - 1].label == "Simpson's");

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::FillRowMenu(menu, 25, "Integrate Using :", MethodItems);
}

// Declared ahead because the calls form a ring: the method loop draws the bar from this table, and
// the table's Integrate entry leads back to the method loop.
std::array<toolkit::BarAction, 5> ActionTable(IntegrationInput& input);

// The form as the action bar shows it, but for the bar itself.
void RedrawForm(IntegrationInput& input) {
    // This comes first because it clears the screen; the texts and the notice would be lost the
    // other way round.
    DrawIntegrationForm();
    WriteFieldTexts(input, colours::LightGrey, colours::Black);
    DrawSimpsonNotice(input);
}

void RunRule(int method, const IntegrationInput& input) {
    // The rules expect graphics mode on entry and leave text mode behind, so it is entered anew
    // for each run.
    platform::graph::SetMode(platform::graph::GetMode());
    // Only fills the rules' out parameter; the user reads the sum from the panel.
    float total = 0;
    if (method == MidpointItem) {
        MidpointRule(input.Lower, input.Upper, input.Intervals, total);
    } else if (method == TrapezoidalItem) {
        TrapezoidalRule(input.Lower, input.Upper, input.Intervals, total);
    } else {
        // Simpson's rule takes intervals in pairs and needs an even count: 5 typed intervals run
        // as 6. The input keeps its 5 for the other two rules.
        SimpsonRule(input.Lower, input.Upper, SimpsonIntervals(input.Intervals), total);
    }
}

// The menu reopens on the rule just run until "Exit" is chosen.
void RunMethodLoop(IntegrationInput& input) {
    toolkit::MenuTable menu;
    int current = MidpointItem;
    for (;;) {
        FillMethodMenu(menu);
        toolkit::ClearLineFrom(1, 25);
        toolkit::DrawMenu(menu, ExitItem, current);
        current = toolkit::RunMenu(menu, ExitItem, current);
        if (current == ExitItem) {
            return;
        }
        RunRule(current, input);
        RedrawForm(input);
        // The loop has not yet returned to the bar's own code, so it draws the bar itself before
        // the menu reopens.
        toolkit::DrawActionBar(ActionTable(input));
        toolkit::CursorOff();
    }
}

toolkit::ActionStep ShowHelp(IntegrationInput& input) {
    help::ShowIntegrationHelp();
    RedrawForm(input);
    return toolkit::ActionStep::DrawBar;
}

toolkit::ActionStep Plot(IntegrationInput& input) {
    PlotIntegrand(input.Lower, input.Upper);
    RedrawForm(input);
    return toolkit::ActionStep::DrawBar;
}

toolkit::ActionStep Integrate(IntegrationInput& input) {
    RunMethodLoop(input);
    // Reached only through the menu's "Exit", which leads back to the form's fields and not to the
    // bar.
    return toolkit::ActionStep::Corrections;
}

std::array<toolkit::BarAction, 5> ActionTable(IntegrationInput& input) {
    // The lambdas hold a reference to input, so the table must not outlive it.
    return {{
        {"Esc", "Exit", [] { return toolkit::AskQuitInGreen(1, 24); }},
        {"Alt-H", "Help", [&input] { return ShowHelp(input); }},
        {"Alt-C", "Corrections", toolkit::BackToFields},
        {"Alt-P", "Plot", [&input] { return Plot(input); }},
        {"Alt-I", "Integrate", [&input] { return Integrate(input); }},
    }};
}
} // namespace

void DrawSimpsonNotice(const IntegrationInput& input) {
    // An even count writes nothing and erases nothing, so an older notice has to be cleared
    // beforehand, as the form's redraw and its edit pass do.
    if (input.Intervals % 2 != 0) {
        toolkit::WriteAt(1, 20, colours::Black, colours::LightRed,
                         "One extra interval will be added for Simpson's Rule");
    }
}

toolkit::ActionEnd RunActionLoop(IntegrationInput& input) {
    return toolkit::RunActionBar(ActionTable(input));
}

} // namespace topics::integration
