// Outlines in the drawing colour: pixels, styled lines and rectangles, and circles.
// Coordinates are relative to the viewport and may lie anywhere in the int range.
#include <cmath>
#include <cstdint>

#include "platform/graph.h"
#include "platform/graph_raster.h"

namespace platform::graph {

namespace {

std::int64_t ScreenX(int x) { return std::int64_t{Pc().graph.vpLeft} + x; }
std::int64_t ScreenY(int y) { return std::int64_t{Pc().graph.vpTop} + y; }

// Nearest integer to sqrt(n), n >= 0; never a tie, since n is whole.
std::int64_t RoundedRoot(std::int64_t n) {
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (s > 0 && s * s > n) {
        --s;
    }
    while ((s + 1) * (s + 1) <= n) {
        ++s;
    }
    // sqrt(n) < s + 1/2  <=>  n < s² + s + 1/4  <=>  n <= s² + s
    return n - s * s <= s ? s : s + 1;
}

// The circle's offset across an axis at distance d along it, or -1 where it has no pixel there.
std::int64_t CircleOffset(std::int64_t d, std::int64_t r) {
    const std::int64_t a = d < 0 ? -d : d;
    if (a > r) {
        return -1;
    }
    const std::int64_t b = RoundedRoot(r * r - a * a);
    return a <= b ? b : -1;
}

} // namespace

void PutPixel(int x, int y, int colour) {
    raster::NoteReach(ScreenX(x), ScreenY(y), ScreenX(x), ScreenY(y));
    raster::Plot(ScreenX(x), ScreenY(y), colour, raster::ClipBox());
    Touch();
}

int GetPixel(int x, int y) {
    const std::int64_t sx = ScreenX(x);
    const std::int64_t sy = ScreenY(y);
    if (sx < 0 || sx >= GraphWidth || sy < 0 || sy >= GraphHeight) {
        return 0;
    }
    return Pc().display.pixels[static_cast<std::size_t>(sy)][static_cast<std::size_t>(sx)];
}

void DrawLine(int x1, int y1, int x2, int y2) {
    const GraphState& g = Pc().graph;
    raster::NoteReach(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2));
    raster::Line(ScreenX(x1), ScreenY(y1), ScreenX(x2), ScreenY(y2), g.colour,
                 raster::DashPattern(g.lineStyle), g.thickness, raster::ClipBox());
    Touch();
}

void DrawRect(int left, int top, int right, int bottom) {
    DrawLine(left, top, right, top);
    DrawLine(right, top, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
}

// The pixels at distance |d| along one axis and round(sqrt(r² - d²)) along the other,
// for |d| up to that rounded value: the midpoint circle, found per visible column and row
// so that a huge circle costs no more than a small one.
void DrawCircle(int x, int y, int radius) {
    if (radius < 0) {
        return;
    }
    raster::NoteReach(ScreenX(x) - radius, ScreenY(y) - radius, ScreenX(x) + radius,
                      ScreenY(y) + radius);
    const raster::Box clip = raster::ClipBox();
    if (raster::IsEmpty(clip)) {
        return;
    }
    const int colour = Pc().graph.colour;
    const std::int64_t cx = ScreenX(x);
    const std::int64_t cy = ScreenY(y);
    const std::int64_t r = radius;
    for (int column = clip.left; column <= clip.right; ++column) {
        const std::int64_t b = CircleOffset(column - cx, r);
        if (b >= 0) {
            raster::Plot(column, cy - b, colour, clip);
            raster::Plot(column, cy + b, colour, clip);
        }
    }
    for (int row = clip.top; row <= clip.bottom; ++row) {
        const std::int64_t b = CircleOffset(row - cy, r);
        if (b >= 0) {
            raster::Plot(cx - b, row, colour, clip);
            raster::Plot(cx + b, row, colour, clip);
        }
    }
    Touch();
}

} // namespace platform::graph
