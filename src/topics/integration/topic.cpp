// The topic's entry: the form passes, each ending in the check and, when it passes, the
// action bar, until the user quits.
#include <cstdint>

#include "expr/expr.h"
#include "platform/colours.h"
#include "plot/plot.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "topics/integration/actions.h"
#include "topics/integration/form.h"
#include "topics/integration/integration.h"

namespace topics::integration {

bool Plotted = false;

void RunIntegration() {
    IntegrationInput input;
    expr::FormulaText.assign(60, ' ');
    Plotted = false;
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
    DrawIntegrationForm();
    WriteEntryTexts(input);
    for (;;) {
        if (!EditIntegrationForm(input)) {
            return;
        }
        if (!ValidateIntegration(input)) {
            // Column 52 puts the prompt's last character in column 79: writing column 80 of
            // the bottom row would scroll the form up a line.
            toolkit::WaitAnyKey(52, 25, platform::colours::Black, platform::colours::Yellow,
                                "Press any key to continue...");
            continue;
        }
        DrawSimpsonNotice(input);
        Plotted = false;
        if (RunActionLoop(input) == toolkit::ActionEnd::Leave) {
            return;
        }
    }
}

} // namespace topics::integration
