// The root-finding topic: the form, its check, and the action bar, until the user quits.
#include "topics/roots/roots.h"

#include <cstdint>

#include "expr/expr.h"
#include "platform/colours.h"
#include "plot/plot.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "topics/roots/actions.h"
#include "topics/roots/form.h"

namespace topics::roots {

bool Plotted = false;

void RunRootFinding() {
    RootInput input;
    expr::FormulaText.clear();
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
    DrawRootForm();
    WriteEntryTexts(input);
    for (;;) {
        if (!EditRootForm(input)) {
            return;
        }
        if (!ValidateRootInput(input)) {
            // From column 52 the prompt ends in column 79: further right it would scroll.
            toolkit::WaitAnyKey(52, 25, platform::colours::Black, platform::colours::Yellow,
                                "Press any key to continue...");
            continue;
        }
        Plotted = false;
        if (RunActionLoop(input) == toolkit::ActionEnd::Leave) {
            return;
        }
    }
}

} // namespace topics::roots
