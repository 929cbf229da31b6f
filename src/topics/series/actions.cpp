// The action loop of a function screen: a calculation on Alt-S, the explanation page on
// Alt-H, back to the form on Alt-C, back to the series menu on Esc.
#include "topics/series/actions.h"

#include "help/explanations.h"
#include "platform/screen_memory.h"
#include "toolkit/action_bar.h"

namespace topics::series {

namespace {
// Each pass of the loop starts with the header again on the screens that redraw it every pass
// (which wipes the last calculation); the loop then draws the bar.
void StartPass(const FunctionScreen& screen) {
    if (screen.redrawEveryPass) {
        DrawSeriesHeader(screen.title);
    }
}
} // namespace

void ShowExplanation(int kind) {
    if (kind == LnKind) {
        help::ShowLnExplanation();
    } else if (kind == ExpKind) {
        help::ShowExpExplanation();
    } else {
        help::ShowTrigExplanation();
    }
}

toolkit::ActionEnd RunActionLoop(const FunctionScreen& screen, const SeriesInput& input) {
    const toolkit::BarAction actions[] = {
        {"Esc", "Exit", [] { return toolkit::ActionStep::Leave; }},
        {"Alt-H", "Help",
         [&] {
             // The page clears the screen: the header, the fields and the last calculation come
             // back as they were.
             platform::screen::TextScreenCopy shown;
             platform::screen::KeepTextScreen(shown);
             ShowExplanation(screen.kind);
             platform::screen::RestoreTextRows(shown, 0, 23);
             StartPass(screen);
             return toolkit::ActionStep::DrawBar;
         }},
        {"Alt-C", "Corrections", toolkit::BackToFields},
        {"Alt-S", "Series",
         [&] {
             screen.calculate(input.Argument, input.TermCount);
             StartPass(screen);
             return toolkit::ActionStep::DrawBar;
         }},
    };
    StartPass(screen);
    return toolkit::RunActionBar(actions);
}

} // namespace topics::series
