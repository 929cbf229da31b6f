// The action loop of a function screen: a calculation on Alt-S, the explanation page on
// Alt-H, back to the form on Alt-C, back to the series menu on Esc.
#include "topics/series/actions.h"

#include <iterator>

#include "help/explanations.h"
#include "platform/colours.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace topics::series {

namespace colours = platform::colours;
namespace keys = toolkit::keys;

namespace {
// Waits for Esc, Alt-S, Alt-H or Alt-C; every other key is ignored.
void ReadActionKey(bool& extended, int& code) {
    do {
        toolkit::ReadKeyEx(extended, code);
    } while (extended ? code != keys::AltS && code != keys::AltH && code != keys::AltC
                      : code != keys::Esc);
}
} // namespace

void ShowActionKeys() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", colours::Yellow},    {5, "Exit", colours::Magenta},
        {11, "Alt-H", colours::Yellow}, {17, "Help", colours::Magenta},
        {23, "Alt-C", colours::Yellow}, {29, "Corrections", colours::Magenta},
        {42, "Alt-S", colours::Yellow}, {48, "Series", colours::Magenta},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

void ShowExplanation(int kind) {
    if (kind == LnKind) {
        help::ShowLnExplanation();
    } else if (kind == ExpKind) {
        help::ShowExpExplanation();
    } else {
        help::ShowTrigExplanation();
    }
}

ActionEnd RunActionLoop(const FunctionScreen& screen, const SeriesInput& input) {
    for (;;) {
        if (screen.redrawEveryPass) {
            DrawSeriesHeader(screen.title);
        }
        ShowActionKeys();
        bool extended = false;
        int code = 0;
        ReadActionKey(extended, code);
        if (!extended) {
            return ActionEnd::Leave;
        }
        if (code == keys::AltC) {
            return ActionEnd::Corrections;
        }
        if (code == keys::AltH) {
            ShowExplanation(screen.kind);
            DrawPassedForm(screen.title, input); // the page leaves the screen cleared
        } else {
            screen.calculate(input.Argument, input.TermCount);
        }
    }
}

} // namespace topics::series
