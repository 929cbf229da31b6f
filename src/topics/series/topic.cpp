// The series topic's entry: the series menu, whose item last chosen stays current while the
// topic runs, and the procedure of a function screen, whose input lives for one visit.
#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/form_visit.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "topics/series/actions.h"
#include "topics/series/form.h"
#include "topics/series/series.h"

namespace topics::series {

namespace colours = platform::colours;

namespace {
// The number of the last item sizes both tables below: five menu entries, but four actions, since
// "Exit" has none. A new function needs this raised and a line in each table.
constexpr int ExitItem = 5;
constexpr int SolidFrame = 7;

void FillSeriesMenu(toolkit::MenuTable& menu) {
    // The last number of an entry centres its description on column 40: "Natural Logarithm" has 17
    // characters and runs from 32 to 48.
    static const toolkit::ColumnItem entries[ExitItem] = {
        {"Ln", 9, "Natural Logarithm", 32},
        {"Exp", 11, "Exponential", 35},
        {"Sin", 13, "Sine of an angle in radians", 27},
        {"Cos", 15, "Cosine of an angle in radians", 26},
        {"Exit", 17, "Return to main menu", 31},
    };
    toolkit::FillColumnMenu(menu, 38, 20, entries);
}

// Must keep the order of the menu entries, item n belonging to Actions[n - 1].
void (*const Actions[ExitItem - 1])() = {RunLnSeries, RunExpSeries, RunSinSeries, RunCosSeries};

void DrawMenuScreen() {
    toolkit::ClearScreenBlack();
    toolkit::DrawFrame(SolidFrame, 6, 1, 74, 5, colours::LightGreen);
    toolkit::WriteCentred(3, "Power Series For Functions Approximations");
}
} // namespace

// The menu table and the current item are local, so each entry to the topic starts again on "Ln".
void RunSeriesConvergence() {
    toolkit::ClearScreenBlack();
    toolkit::MenuTable menu;
    FillSeriesMenu(menu);
    int current = 1;
    toolkit::RunMenuLoop(menu, Actions, current, DrawMenuScreen);
    toolkit::ClearScreenBlack();
}

// The three steps capture the same input by reference, so what the form edits is what the check
// tests and the action loop calculates with. It is declared here, outside them, to outlast every
// pass of the visit.
void RunFunctionScreen(const FunctionScreen& screen) {
    SeriesInput input;
    DrawSeriesHeader(screen.title);
    toolkit::RunFormVisit([&] { return EditSeriesInput(screen, input); },
                          [&] { return ValidateSeriesInput(screen, input); },
                          {1, "Press any key to continue..."},
                          [&] { return RunActionLoop(screen, input); });
}

} // namespace topics::series
