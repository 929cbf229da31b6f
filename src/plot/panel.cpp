// Panel labels, and values each written over its cleared strip.
#include "plot/panel.h"

#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/pacing.h"
#include "toolkit/screen.h"

namespace plot {

void DrawPanelLabels(std::span<const PanelLabel> labels) {
    for (const PanelLabel& label : labels) {
        if (!label.text.empty()) {
            toolkit::CellText(label.at, PanelLabelColour, label.text);
        }
    }
}

void CellValue(toolkit::Cell at, std::string_view text) {
    // Clearing comes first, or it would wipe the new text; without it a shorter value would leave
    // the tail of a longer one standing.
    toolkit::ClearGraphRows(at.col * toolkit::CharWidth, at.row * toolkit::CharHeight);
    toolkit::CellText(at, PanelValueColour, text);
}

bool PanelStepPause(int& speed, bool& abort) {
    toolkit::StepPause(62, 24, 1, 25, speed, abort);
    // StepPause updates the caller's flag, so either it or the result can be tested.
    return abort;
}

void CellReal(const ValueCell& cell, float value) {
    // A decimals argument of -1 selects the scientific form.
    CellValue(cell.at, toolkit::FormatReal(value, cell.width, -1));
}

} // namespace plot
