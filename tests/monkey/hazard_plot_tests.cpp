// Plots whose vertical range is empty and points far outside the plotting window, through the
// whole program with every check of the monkey (nothing drawn off the screen among them): a
// constant formula, a solution that ends where it started, and steps that leave the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monkey/checked_run.h"

namespace {

const std::string Roots = "<Enter> ";
const std::string Integration = "<Down> <Enter> ";
const std::string Differential = "<Down> <Down> <Enter> ";
// The screen once the run has ended, at its starting speed.
const std::string ToTheEnd = "wait 100000 screen shown";

TEST(EmptyRangesAndFarPoints, PlotAndRunToTheirEnd) {
    monkey::ExpectShown({
        // A flat range is widened by half its value each way: labels from 7.50 down to 2.50.
        {"constant root plot",
         Roots + "\"5\" <Enter> \"0\" <Enter> \"1\" <Enter> \"0.1\" <Enter> <Alt-P> wait 5000 "
                 "screen shown",
         {"\"7.50\"", "\"2.50\"", "\"1.00\""}},
        {"constant integrand, trapezoidal",
         Integration +
             "\"5\" <Enter> \"0\" <Enter> \"1\" <Enter> \"4\" <Enter> <Alt-I> <Right> "
             "<Enter> " +
             ToTheEnd,
         {"\"7.50\"", "Total Area:", " 5.00000000E+0000"}},
        {"constant integrand, plot",
         Integration + "\"0*X\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"4\" <Enter> <Alt-P> "
                       "wait 5000 screen shown",
         {"\"1.00\"", "\"-1.00\""}},
        // F' = 0: the solution ends where it started, and its range is empty.
        {"euler, no change",
         Differential +
             "\"0\" <Enter> \"0\" <Enter> \"1\" <Enter> \"2\" <Enter> \"4\" <Enter> "
             "<Alt-D> <Enter> " +
             ToTheEnd,
         {"\"3.00\"", "\"1.00\"", " 2.00000E+0000"}},
        {"runge-kutta, no change",
         Differential +
             "\"0\" <Enter> \"0\" <Enter> \"1\" <Enter> \"-3\" <Enter> \"9\" <Enter> "
             "<Alt-D> <Right> <Enter> " +
             ToTheEnd,
         {"\"-1.50\"", "\"-4.50\"", "-3.00000E+0000"}},
        // Back at the start through a point some 1E35 below it, far outside the window the
        // two ends span.
        {"runge-kutta, back where it started",
         Differential +
             "\"X*1E36\" <Enter> \"-1\" <Enter> \"1\" <Enter> \"0\" <Enter> \"2\" "
             "<Enter> <Alt-D> <Right> <Enter> " +
             ToTheEnd,
         {"K2 : ", " 2.00000E+0036", " 0.00000E+0000"}},
        // The first secant goes far beyond the left end of [-1, 100].
        {"chord beyond the interval",
         Roots +
             "\"X^3\" <Enter> \"-1\" <Enter> \"100\" <Enter> \"0.001\" <Enter> <Alt-R> "
             "<Right> <Right> <Enter> " +
             ToTheEnd,
         {"CHORD", "Press any key to return..."}},
        {"regula falsi on a steep cubic",
         Roots +
             "\"X^3\" <Enter> \"-1\" <Enter> \"100\" <Enter> \"0.001\" <Enter> <Alt-R> "
             "<Right> <Enter> " +
             ToTheEnd,
         {"REGULA FALSI", "Press any key to return..."}},
    });
}

} // namespace
