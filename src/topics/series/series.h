// The series topic: Ln, Exp, Sin and Cos approximated term by term by their power series
// after an argument reduction, beside the value of the program's own maths routines.
#pragma once

#include <string_view>

namespace topics::series {

// The topic's entry from the main menu: the series menu until its "Exit"; returns with the
// screen cleared.
void RunSeriesConvergence();

// The four function screens, each until the user leaves it for the series menu.
void RunLnSeries();
void RunExpSeries();
void RunSinSeries();
void RunCosSeries();

// SeriesKind: which explanation page a screen shows.
constexpr int LnKind = 1;
constexpr int ExpKind = 2;
constexpr int SinKind = 3;
constexpr int CosKind = 4;

// One function screen: its title, whether its action loop redraws the header on every pass
// (wiping the last calculation), the range its argument must lie in with the refusal shown
// on row 9 from refusalCol when it does not, and its calculation (reduction, display, terms).
struct FunctionScreen {
    int kind;
    std::string_view title;
    bool redrawEveryPass;
    bool (*argumentFits)(float z);
    int refusalCol;
    std::string_view refusal;
    void (*calculate)(float z, int termCount);
};

// The procedure the four screens share: header, form, checks, and the action loop with its
// calculations, until the user leaves.
void RunFunctionScreen(const FunctionScreen& screen);

} // namespace topics::series
