// Clearing a box of the graphics screen, such as the strip under a graphics text before it is
// rewritten.
#include <algorithm>

#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace graph = platform::graph;

void ClearGraphBox(int left, int top, int right, int bottom, bool clipAfter) {
    graph::SetViewport(left, top, right, bottom, true);
    graph::ClearViewport();
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), clipAfter);
}

void ClearGraphRows(int px, int py) {
    const int maxX = graph::MaxX();
    const int maxY = graph::MaxY();
    const int left = std::clamp(px - CharWidth, 0, maxX);
    const int top = std::clamp(py - 1, 0, maxY);
    const int bottom = std::clamp(py + CharHeight - 1, 0, maxY);
    ClearGraphBox(left, top, maxX, std::max(top, bottom));
}

} // namespace toolkit
