// The topic's entry: the form passes, each ending in the check and, when it passes, the
// action bar, until the user quits.
#include <cstdint>

#include "expr/expr.h"
#include "plot/plot.h"
#include "toolkit/form_visit.h"
#include "toolkit/metrics.h"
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
    // Column 52 puts the prompt's last character in column 79: writing column 80 of the bottom
    // row would scroll the form up a line.
    toolkit::RunFormVisit([&input] { return EditIntegrationForm(input); },
                          [&input] { return ValidateIntegration(input); },
                          {52, "Press any key to continue..."},
                          [&input] {
                              DrawSimpsonNotice(input);
                              Plotted = false;
                              return RunActionLoop(input);
                          });
}

} // namespace topics::integration
