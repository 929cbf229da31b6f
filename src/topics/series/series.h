// The series topic: Ln, Exp, Sin and Cos approximated term by term by their power series
// after an argument reduction, beside the value of the program's own maths routines.
#pragma once

namespace topics::series {

// The topic's entry from the main menu: the series menu until its "Exit"; returns with the
// screen cleared.
void RunSeriesConvergence();

// The four function screens, each until the user leaves it for the series menu.
void RunLnSeries();
void RunExpSeries();
void RunSinSeries();
void RunCosSeries();

} // namespace topics::series
