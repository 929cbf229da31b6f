// Panel texts at graphics text cells, cut at the screen's right edge, and panel values written
// over a cleared strip in the value colour.
#include "plot/panel.h"

#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace plot {

void CellText(Cell at, std::string_view text) {
    // A long formula would run off the right edge: only what fits on the screen is written.
    const int room = platform::TextCols - at.col;
    platform::graph::DrawText(at.col * toolkit::CharWidth, at.row * toolkit::CharHeight,
                              text.substr(0, static_cast<std::size_t>(room < 0 ? 0 : room)));
}

void CellValue(Cell at, std::string_view text) {
    toolkit::ClearGraphRows(at.col * toolkit::CharWidth, at.row * toolkit::CharHeight);
    platform::graph::SetColour(PanelValueColour);
    CellText(at, text);
}

} // namespace plot
