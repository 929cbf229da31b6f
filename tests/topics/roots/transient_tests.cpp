// The console texts that come and go over a root method's screen (the step-mode prompt and the
// abort question) leave the cells they covered as they were before.
#include <gtest/gtest.h>

#include <string>

#include "expr/expr.h"
#include "plot/plot.h"
#include "support/frames.h"
#include "toolkit/metrics.h"
#include "topics/roots/roots.h"

namespace {
namespace roots = topics::roots;
using frames::BiosCells;

using Method = float (*)(float, float, float);

struct Case {
    const char* place;
    Method method;
    const char* keys;
    const char* transient; // the text that comes and goes
    frames::Box covered;   // the cells it takes back when it goes
    const char* beneath;   // a text seen in those cells before it came
};

// On X^2-4 over [0, 5]: "0" during the first step's pause gives step mode from the second
// step on; "5" answers the prompt there and goes back to the timed steps.
const Case Cases[] = {
    {"the top half of Abort Esc under the step-mode prompt", roots::NewtonRaphson, R"("0" "5")",
     "Press a key...", BiosCells(62, 80, 24), "480 380 5 \"Abort Esc\""},
    {"the plot frame's bottom edge, the x marks and the bottom y label after N to the abort "
     "question",
     roots::Bisection, R"("0" <Esc> "n" "5")", "Abort (Y/N)", BiosCells(1, 80, 25),
     "346 383 10 \"-4.00\""},
};

TEST(RootTransientTexts, LeaveTheCellsTheyCoveredAsTheyWere) {
    for (const Case& c : Cases) {
        frames::Film film(std::string(c.keys) + " wait 100000 <Enter>"); // the end prompt
        expr::FormulaText = "X^2-4";
        int err = -1;
        expr::CompileExpression(err);
        ASSERT_EQ(err, 0);
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        roots::Plotted = false;
        c.method(0, 5, 0.001f);
        frames::ExpectGivenBack(film, c.transient, c.covered, c.beneath, c.place);
    }
}

} // namespace
