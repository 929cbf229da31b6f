// The root-finding topic: the form, its check, and the action bar, until the user quits.
#include "topics/roots/roots.h"

#include <cstdint>

#include "expr/expr.h"
#include "plot/plot.h"
#include "toolkit/form_visit.h"
#include "toolkit/metrics.h"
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
    // From column 52 the prompt ends in column 79: further right it would scroll.
    toolkit::RunFormVisit([&input] { return EditRootForm(input); },
                          [&input] { return ValidateRootInput(input); },
                          {52, "Press any key to continue..."},
                          [&input] {
                              Plotted = false;
                              return RunActionLoop(input);
                          });
}

} // namespace topics::roots
