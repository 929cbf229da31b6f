// Values the single-precision reals cannot hold, through the whole program with every check of
// the monkey: 1E40 typed in each real field of each topic is refused where it was typed, and
// formulas that give infinities or values that are not numbers are shown as such on every
// screen of the formula topics that shows a value, each run ending soundly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "monkey/checked_run.h"
#include "support/dump_reader.h"

namespace {
using monkey::CheckedRun;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The menu keys to topic n (1..7).
std::string Topic(int n) {
    std::string keys;
    for (int i = 1; i < n; ++i) {
        keys += "<Down> ";
    }
    return keys + "<Enter> ";
}

TEST(BeyondTheSingleRange, EveryRealFieldRefuses1E40WhereItWasTyped) {
    struct Case {
        const char* field;
        std::string keys; // up to the field, where 1E40 is typed
    };
    const std::string roots = Topic(1) + "\"X^2-4\" <Enter> ";
    const std::string integration = Topic(2) + "\"X^2\" <Enter> ";
    const std::string ode = Topic(3) + "\"X+Y\" <Enter> ";
    const std::string linear = Topic(4) + "\"2\" <Enter> ";
    const std::string series = Topic(6);
    const Case cases[] = {
        {"roots X-Low", roots},
        {"roots X-High", roots + "\"0\" <Enter> "},
        {"roots Precision", roots + "\"0\" <Enter> \"5\" <Enter> "},
        {"integration Lower Limit", integration},
        {"integration Upper Limit", integration + "\"0\" <Enter> "},
        {"ode X-Low", ode},
        {"ode X-High", ode + "\"0\" <Enter> "},
        {"ode Y0", ode + "\"0\" <Enter> \"1\" <Enter> "},
        {"linear A[1,1]", linear},
        {"linear A[2,2]", linear + "<Down> <Right> "},
        {"linear B[1]", linear + "<Right> <Right> "},
        {"series Ln Z", series + "<Enter> "},
        {"series Exp Z", series + "<Down> <Enter> "},
        {"series Sin Z", series + "<Down> <Down> <Enter> "},
        {"series Cos Z", series + "<Down> <Down> <Down> <Enter> "},
    };
    for (const Case& c : cases) {
        const auto run = CheckedRun(c.field, c.keys + "\"1E40\" <Enter> wait 10 screen refused");
        const std::string dump = run.screens.count("refused") ? run.screens.at("refused") : "";
        bool typed = false;
        bool refused = false;
        for (int row = 1; row <= 25; ++row) {
            const std::string text = testing_support::DumpTextRow(dump, row);
            typed = typed || text.find("[1E40 ") != std::string::npos;
            refused = refused || Lower(text).find("invalid input") != std::string::npos;
        }
        EXPECT_TRUE(typed && refused) << c.field << "\n" << dump;
    }
}

// F at the ends of [-1, 88.9] (or [0, 88.9]): EXP overflows from about 88.72 on, so the first
// formula is infinite there and the second, with the infinity taken from itself, no number.
const std::string Infinite = "\"EXP(X)-1\"";
const std::string NotANumber = "\"X*(EXP(X)-EXP(X)+1)\"";

std::string RootForm(const std::string& formula) {
    return Topic(1) + formula + " <Enter> \"-1\" <Enter> \"88.9\" <Enter> \"0.001\" <Enter> ";
}
std::string IntegralForm(const std::string& formula) {
    return Topic(2) + formula + " <Enter> \"0\" <Enter> \"88.9\" <Enter> \"4\" <Enter> ";
}
std::string DifferentialForm(const std::string& formula) {
    return Topic(3) + formula + " <Enter> \"0\" <Enter> \"88.9\" <Enter> \"1\" <Enter> \"4\" " +
           "<Enter> ";
}

// The screen once the run has ended (at its starting speed, a step a second).
const std::string ToTheEnd = "wait 120000 screen shown";

TEST(InfiniteAndUndefinedValues, EveryScreenThatShowsAValueShowsThem) {
    monkey::ExpectShown({
        {"roots form, infinite",
         RootForm(Infinite) + "wait 10 screen shown",
         {"F(X-High) =          INF", "Alt-R Find Root"},
         {}},
        {"roots form, no number",
         RootForm(NotANumber) + "wait 10 screen shown",
         {"F(X-High) =          NAN", "F(X-Low) or F(X-High) is not a number."},
         {"Alt-R"}},
        {"roots plot, infinite",
         RootForm(Infinite) + "<Alt-P> wait 5000 screen shown",
         {"Plotting", "88.90", "E+0038"},
         {}},
        {"roots plot, no number",
         RootForm(NotANumber) + "<Alt-P> wait 5000 screen shown",
         {"Plotting", "88.90", "\"88.90\""},
         {}},
        // The infinite end has a sign: bisection still finds the root at 0.
        {"bisection",
         RootForm(Infinite) + "<Alt-R> <Enter> " + ToTheEnd,
         {"Root found at", "0.000"},
         {}},
        {"regula falsi",
         RootForm(Infinite) + "<Alt-R> <Right> <Enter> " + ToTheEnd,
         {"No root:", "F = INF at X = 8.890E+0001"},
         {"Root found at"}},
        {"chord",
         RootForm(Infinite) + "<Alt-R> <Right> <Right> <Enter> " + ToTheEnd,
         {"No root:", "F = INF at X = 8.890E+0001"},
         {"Root found at"}},
        {"newton",
         RootForm(Infinite) + "<Alt-R> <Right> <Right> <Right> <Enter> " + ToTheEnd,
         {"No root:", "NAN"},
         {"Root found at"}},
        {"integration form, infinite",
         IntegralForm(Infinite) + "wait 10 screen shown",
         {"F(Upper Limit) =          INF"},
         {}},
        {"integration form, no number",
         IntegralForm(NotANumber) + "wait 10 screen shown",
         {"F(Upper Limit) =          NAN"},
         {}},
        {"mid-point, infinite",
         IntegralForm(Infinite) + "<Alt-I> <Enter> " + ToTheEnd,
         {"Total Area: ", "1.34749268E+0035"},
         {}},
        {"trapezoidal, infinite",
         IntegralForm(Infinite) + "<Alt-I> <Right> <Enter> " + ToTheEnd,
         {"FX1:", "           INF", "              INF"},
         {}},
        {"simpson, no number",
         IntegralForm(NotANumber) + "<Alt-I> <Right> <Right> <Enter> " + ToTheEnd,
         {"FX2:", "           NAN", "              NAN"},
         {}},
        {"integration plot, no number",
         IntegralForm(NotANumber) + "<Alt-P> wait 5000 screen shown",
         {"88.90"},
         {}},
        {"euler, infinite",
         DifferentialForm("\"EXP(X)+Y\"") + "<Alt-D> <Enter> " + ToTheEnd,
         {"F'(Xn,Yn) : ", "           INF"},
         {}},
        {"runge-kutta, no number",
         DifferentialForm("\"EXP(X)-EXP(X)+Y\"") + "<Alt-D> <Right> <Enter> " + ToTheEnd,
         {"K1 : ", "           NAN"},
         {}},
    });
}

} // namespace
