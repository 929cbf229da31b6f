#include "plot/panel.h"

#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace plot {

void CellText(Cell at, std::string_view text) {
    platform::graph::DrawText(at.col * toolkit::CharWidth, at.row * toolkit::CharHeight, text);
}

void CellValue(Cell at, std::string_view text) {
    toolkit::ClearGraphRows(at.col * toolkit::CharWidth, at.row * toolkit::CharHeight);
    platform::graph::SetColour(PanelValueColour);
    CellText(at, text);
}

} // namespace plot
