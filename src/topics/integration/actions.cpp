// What the keys of the action bar do once the input has passed the check: help, corrections,
// the plot of F, and the method menu that runs the rules.
#include "topics/integration/actions.h"

#include <iterator>

#include "help/help.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/integration/form.h"
#include "topics/integration/integration.h"
#include "topics/integration/strips.h"

namespace topics::integration {

namespace {
namespace keys = toolkit::keys;

constexpr int MidpointItem = 1;
constexpr int TrapezoidalItem = 2;
constexpr int SimpsonItem = 3;
constexpr int ExitItem = 4;

void FillMethodMenu(toolkit::MenuTable& menu) {
    toolkit::SetMenuItem(menu, 0, 1, 25, "Integrate Using :", 0, 0, "");
    toolkit::SetMenuItem(menu, MidpointItem, 20, 25, "Mid-Point", 0, 0, "");
    toolkit::SetMenuItem(menu, TrapezoidalItem, 31, 25, "Trapezoidal", 0, 0, "");
    toolkit::SetMenuItem(menu, SimpsonItem, 44, 25, "Simpson's", 0, 0, "");
    toolkit::SetMenuItem(menu, ExitItem, 56, 25, "Exit", 0, 0, "");
}

void RedrawForm() {
    DrawIntegrationForm();
    WriteFieldTexts(7, 0);
    DrawSimpsonNotice();
    DrawActionBar();
}

void RunRule(int method) {
    platform::graph::SetMode(platform::graph::GetMode());
    float total = 0;
    if (method == MidpointItem) {
        MidpointRule(Input.lower, Input.upper, Input.intervals, total);
    } else if (method == TrapezoidalItem) {
        TrapezoidalRule(Input.lower, Input.upper, Input.intervals, total);
    } else {
        SimpsonRule(Input.lower, Input.upper, SimpsonIntervals(Input.intervals), total);
    }
}

// The menu reopens on the rule just run until "Exit" is chosen.
void RunMethodLoop() {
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
        RunRule(current);
        RedrawForm();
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

void DrawSimpsonNotice() {
    if (Input.intervals % 2 != 0) {
        toolkit::WriteAt(1, 20, 0, 12, "One extra interval will be added for Simpson's Rule");
    }
}

void DrawActionBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", 14},    {5, "Exit", 5},         {11, "Alt-H", 14}, {17, "Help", 5},
        {23, "Alt-C", 14}, {29, "Corrections", 5}, {42, "Alt-P", 14}, {48, "Plot", 5},
        {54, "Alt-I", 14}, {60, "Integrate", 5},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

ActionEnd RunActionLoop() {
    for (;;) {
        bool extended = false;
        int code = 0;
        do {
            toolkit::ReadKeyEx(extended, code);
        } while (!IsActionKey(extended, code));
        if (!extended) {
            // Green on black, as the action bar leaves it; a declined question leaves black on
            // black, which would hide the next one.
            platform::console::SetTextBackground(0);
            platform::console::SetTextColour(2);
            if (!toolkit::AskYesNo(1, 24, "Quit (Y/N)")) {
                return ActionEnd::Quit;
            }
        } else if (code == keys::AltC) {
            return ActionEnd::Corrections;
        } else if (code == keys::AltH) {
            help::ShowIntegrationHelp();
            RedrawForm();
        } else if (code == keys::AltP) {
            PlotIntegrand();
            RedrawForm();
        } else {
            RunMethodLoop();
            return ActionEnd::Corrections;
        }
    }
}

} // namespace topics::integration
