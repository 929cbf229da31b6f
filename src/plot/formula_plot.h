// The plot of the compiled formula over an interval as the topics show it: sampled once per
// accepted input, under a caption, then drawn from the samples beside a panel each time.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/cell_text.h"

namespace plot {

// What stands on the screen while F is sampled: a title in its colour and the formula in the
// panels' formula colour.
struct SamplingCaption {
    std::string_view title;
    int titleColour;
    toolkit::Cell titleAt;
    toolkit::Cell formulaAt;
};

// Enters the graphics mode and plots F over [a, b] with PlotWidth samples. Unless plotted says
// that Samples holds F already, F is sampled first under the caption, the range computed and
// plotted set to whether the sampling succeeded. Then the screen is cleared and the frame,
// drawPanel() and the curve are drawn; the curve's clipping viewport stays in force. False,
// with nothing drawn, when the sampling failed (it has shown its own message).
bool PlotFormula(bool& plotted, float a, float b, const SamplingCaption& caption,
                 const std::function<void()>& drawPanel);

// The plot behind a form's Plot key: "Plotting" and the formula, while F is sampled and on the
// panel from column panelCol beside the curve.
void PlotFormulaAlone(bool& plotted, float a, float b, int panelCol);

} // namespace plot
