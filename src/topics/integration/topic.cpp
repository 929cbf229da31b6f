// The topic's entry: the form passes, each ending in the check and, when it passes, the
// action bar, until the user quits.
#include "plot/plot.h"
#include "toolkit/editor.h"
#include "toolkit/metrics.h"
#include "topics/integration/actions.h"
#include "topics/integration/form.h"
#include "topics/integration/integration.h"

namespace topics::integration {

bool Plotted = false;

void RunIntegration() {
    ResetIntegrationInput();
    Plotted = false;
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
    DrawIntegrationForm();
    WriteInitialFields();
    for (;;) {
        if (!EditIntegrationForm()) {
            return;
        }
        if (!ValidateIntegration()) {
            // Column 52 puts the prompt's last character in column 79: writing column 80 of
            // the bottom row would scroll the form up a line.
            toolkit::WaitAnyKey(52, 25, 0, 14, "Press any key to continue...");
            continue;
        }
        DrawSimpsonNotice();
        DrawActionBar();
        Plotted = false;
        if (RunActionLoop() == ActionEnd::Quit) {
            return;
        }
    }
}

} // namespace topics::integration
