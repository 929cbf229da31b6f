// The differential-equation topic's entry: the form passes, each ending in the check and, when
// it passes, the action bar, until the user confirms the quit question.
#include <cstdint>

#include "expr/expr.h"
#include "platform/colours.h"
#include "plot/plot.h"
#include "toolkit/prompts.h"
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
    for (;;) {
        if (!EditDifferentialForm(input)) {
            return;
        }
        if (!ValidateDifferential(input)) {
            toolkit::WaitAnyKey(51, 25, platform::colours::Black, platform::colours::Yellow,
                                "Press Any Key To Continue...");
            continue;
        }
        plot::SampleCount = static_cast<std::int16_t>(input.Intervals + 1);
        if (RunActionLoop(input) == toolkit::ActionEnd::Leave) {
            return;
        }
    }
}

} // namespace topics::ode
