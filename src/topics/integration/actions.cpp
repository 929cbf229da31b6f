// What the keys of the action bar do once the input has passed the check: help, corrections,
// the plot of F, and the method menu that runs the rules.
#include "topics/integration/actions.h"

#include <iterator>

#include "help/help.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/menu.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/integration/integration.h"
#include "topics/integration/strips.h"

namespace topics::integration {

namespace colours = platform::colours;

namespace {
namespace keys = toolkit::keys;

constexpr int MidpointItem = 1;
constexpr int TrapezoidalItem = 2;
constexpr int SimpsonItem = 3;
constexpr int ExitItem = 4;
constexpr int KeyFg = colours::Yellow;
constexpr int MeaningFg = colours::Magenta;

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::SetMenuItem(menu, 0, 1, 25, "Integrate Using :", 0, 0, "");
    toolkit::SetMenuItem(menu, MidpointItem, 20, 25, "Mid-Point", 0, 0, "");
    toolkit::SetMenuItem(menu, TrapezoidalItem, 31, 25, "Trapezoidal", 0, 0, "");
    toolkit::SetMenuItem(menu, SimpsonItem, 44, 25, "Simpson's", 0, 0, "");
    toolkit::SetMenuItem(menu, ExitItem, 56, 25, "Exit", 0, 0, "");
}

void RedrawForm(IntegrationInput& input) {
    DrawIntegrationForm();
    WriteFieldTexts(input, colours::LightGrey, colours::Black);
    DrawSimpsonNotice(input);
    DrawActionBar();
}

void RunRule(int method, const IntegrationInput& input) {
    platform::graph::SetMode(platform::graph::GetMode());
    float total = 0;
    if (method == MidpointItem) {
        MidpointRule(input.Lower, input.Upper, input.Intervals, total);
    } else if (method == TrapezoidalItem) {
        TrapezoidalRule(input.Lower, input.Upper, input.Intervals, total);
    } else {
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
        toolkit::CursorOff();
    }
}

bool IsActionKey(bool extended, int code) {
    if (!extended) {
        return code == keys::Esc;
    }
    return code == keys::AltI || code == keys::AltP || code == keys::AltH || code == keys::AltC;
}
} // namespace

void DrawSimpsonNotice(const IntegrationInput& input) {
    if (input.Intervals % 2 != 0) {
        toolkit::WriteAt(1, 20, colours::Black, colours::LightRed,
                         "One extra interval will be added for Simpson's Rule");
    }
}

void DrawActionBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", KeyFg},    {5, "Exit", MeaningFg},
        {11, "Alt-H", KeyFg}, {17, "Help", MeaningFg},
        {23, "Alt-C", KeyFg}, {29, "Corrections", MeaningFg},
        {42, "Alt-P", KeyFg}, {48, "Plot", MeaningFg},
        {54, "Alt-I", KeyFg}, {60, "Integrate", MeaningFg},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

ActionEnd RunActionLoop(IntegrationInput& input) {
    for (;;) {
        bool extended = false;
        int code = 0;
        do {
            toolkit::ReadKeyEx(extended, code);
        } while (!IsActionKey(extended, code));
        if (!extended) {
            // Green on black, as the action bar leaves it; a declined question leaves black on
            // black, which would hide the next one.
            platform::console::SetTextBackground(colours::Black);
            platform::console::SetTextColour(colours::Green);
            if (!toolkit::AskYesNo(1, 24, "Quit (Y/N)")) {
                return ActionEnd::Quit;
            }
        } else if (code == keys::AltC) {
            return ActionEnd::Corrections;
        } else if (code == keys::AltH) {
            help::ShowIntegrationHelp();
            RedrawForm(input);
        } else if (code == keys::AltP) {
            PlotIntegrand(input.Lower, input.Upper);
            RedrawForm(input);
        } else {
            RunMethodLoop(input);
            return ActionEnd::Corrections;
        }
    }
}

} // namespace topics::integration
