// The console texts that come and go over a rule's screen (the step-mode prompt, the abort
// question, the five-second error message) leave the cells they covered as they were before.
#include <gtest/gtest.h>

#include <string>

#include "expr/expr.h"
#include "plot/plot.h"
#include "support/frames.h"
#include "toolkit/metrics.h"
#include "topics/integration/integration.h"

namespace {
namespace integration = topics::integration;
using frames::BiosCells;

using Rule = void (*)(float, float, int, float&);

struct Case {
    const char* place;
    Rule rule;
    const char* formula;
    float a, b;
    int n;
    const char* keys;
    const char* transient; // the text that comes and goes
    frames::Box covered;   // the cells it takes back when it goes
    const char* beneath;   // a text seen in those cells before it came
};

// "0" during the first step's pause gives step mode from the second step on; "5" answers the
// prompt there and goes back to the timed steps.
const Case Cases[] = {
    {"the top half of Increase Speed + under the step-mode prompt", integration::TrapezoidalRule,
     "X*X", 0, 1, 4, R"("0" "5")", "Press a key...", BiosCells(62, 80, 24),
     "448 380 5 \"Increase Speed +\""},
    {"the same on Simpson's panel", integration::SimpsonRule, "X*X", 0, 1, 4, R"("0" "5")",
     "Press a key...", BiosCells(62, 80, 24), "448 380 5 \"Increase Speed +\""},
    {"the plot frame's bottom edge, the x marks and the bottom y label after N to the abort "
     "question",
     integration::TrapezoidalRule, "X*X", 0, 1, 4, R"("0" <Esc> "n" "5")", "Abort (Y/N)",
     BiosCells(1, 80, 25), "346 383 10 \"0.00\""},
    // At X = 0, the second step's end, EXP overflows: 64 characters, more than the 60 blanks.
    {"the plot and the panel under an error message longer than the field",
     integration::TrapezoidalRule, "X+EXP(100/(1+1E30*X*X))", -1, 1, 4, "", "Argument for Exp",
     BiosCells(1, 64, 25), "448 380 5 \"Increase Speed +\""},
};

TEST(RuleTransientTexts, LeaveTheCellsTheyCoveredAsTheyWere) {
    for (const Case& c : Cases) {
        frames::Film film(std::string(c.keys) + " wait 100000 <Enter>"); // the end prompt
        expr::FormulaText = c.formula;
        int err = -1;
        expr::CompileExpression(err);
        ASSERT_EQ(err, 0) << c.formula;
        plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
        integration::Plotted = false;
        float total = 0;
        c.rule(c.a, c.b, c.n, total);
        frames::ExpectGivenBack(film, c.transient, c.covered, c.beneath, c.place);
    }
}

} // namespace
