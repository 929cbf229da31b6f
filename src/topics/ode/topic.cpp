// The differential-equation topic's entry: the form passes, each ending in the check and, when
// it passes, the action bar, until the user confirms the quit question.
#include <cstdint>

#include "expr/expr.h"
#include "plot/plot.h"
#include "toolkit/form_visit.h"
#include "topics/ode/actions.h"
#include "topics/ode/form.h"
#include "topics/ode/ode.h"

namespace topics::ode {

namespace {
constexpr int FormulaFieldLength = 60;
} // namespace

void RunDifferentialEquations() {
    OdeInput input;
    expr::FormulaText.assign(FormulaFieldLength, ' ');
    plot::SampleCount = 1;
    DrawDifferentialForm();
    WriteEntryTexts(input);
    toolkit::RunFormVisit([&input] { return EditDifferentialForm(input); },
                          [&input] { return ValidateDifferential(input); },
                          {51, "Press Any Key To Continue..."},
                          [&input] {
                              plot::SampleCount = static_cast<std::int16_t>(input.Intervals + 1);
                              return RunActionLoop(input);
                          });
}

} // namespace topics::ode
