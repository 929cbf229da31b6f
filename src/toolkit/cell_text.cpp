// Graphics text at a text cell, cut at the screen's right edge.
#include "toolkit/cell_text.h"

#include "platform/display.h"
#include "platform/graph.h"
#include "toolkit/metrics.h"

namespace toolkit {

void CellText(Cell at, int colour, std::string_view text) {
    namespace graph = platform::graph;
    // A long formula would run off the right edge: only what fits on the screen is written.
    const int room = platform::TextCols - at.col;
    graph::SetColour(colour);
    graph::DrawText(at.col * CharWidth, at.row * CharHeight,
                    text.substr(0, static_cast<std::size_t>(room < 0 ? 0 : room)));
}

} // namespace toolkit
