// Clearing the strip under a graphics text before it is rewritten.
#include <algorithm>

#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace toolkit {

void ClearGraphRows(int px, int py) {
    namespace graph = platform::graph;
    const int maxX = graph::MaxX();
    const int maxY = graph::MaxY();
    const int left = std::clamp(px - CharWidth, 0, maxX);
    const int top = std::clamp(py - 1, 0, maxY);
    const int bottom = std::clamp(py + CharHeight - 1, 0, maxY);
    graph::SetViewport(left, top, maxX, std::max(top, bottom), true);
    graph::ClearViewport();
    graph::SetViewport(0, 0, maxX, maxY, false);
}

} // namespace toolkit
