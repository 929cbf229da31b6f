// Pattern fills: bars and polygons are filled with the 8 x 8 fill pattern, aligned to the
// screen so that neighbouring fills join, then outlined in the drawing colour.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graph.h"
#include "platform/graph_raster.h"

namespace platform::graph {

namespace {

constexpr int PatternCount = 8;
constexpr int MaxPolygonPoints = 256;

// Row y & 7 of each pattern; bit 7 is the pixel at x & 7 == 0.
constexpr std::uint8_t Patterns[PatternCount][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},                         // Empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // Solid
    {0xFF, 0xFF, 0, 0, 0, 0, 0, 0},                   // Lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // LightSlashes: x + y = 7
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83}, // Slashes, three wide
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1}, // BackSlashes, three wide
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // LightBackSlashes: x = y
    {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, // Hatch: a square grid
};

const std::uint8_t* CurrentPattern() {
    const auto index = static_cast<int>(Pc().graph.fill);
    return Patterns[index >= 0 && index < PatternCount ? index : 1];
}

std::int64_t ScreenX(int x) { return std::int64_t{Pc().graph.vpLeft} + x; }
std::int64_t ScreenY(int y) { return std::int64_t{Pc().graph.vpTop} + y; }

// Fills the interior by the even-odd rule, sampling every pixel centre of each visible row.
void FillInterior(const int* xy, int n, const raster::Box& box) {
    const GraphState& g = Pc().graph;
    const std::uint8_t* pattern = CurrentPattern();
    double crossings[MaxPolygonPoints];
    for (int row = box.top; row <= box.bottom; ++row) {
        const double y = static_cast<double>(row - g.vpTop);
        int count = 0;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const double ya = xy[2 * i + 1];
            const double yb = xy[2 * j + 1];
            // half-open in y, so a vertex shared by two edges counts once
            if ((ya <= y && y < yb) || (yb <= y && y < ya)) {
                const double xa = xy[2 * i];
                const double xb = xy[2 * j];
                crossings[count++] = xa + (y - ya) * (xb - xa) / (yb - ya) + g.vpLeft;
            }
        }
        std::sort(crossings, crossings + count);
        for (int k = 0; k + 1 < count; k += 2) {
            const double from = std::max<double>(std::ceil(crossings[k]), box.left);
            const double to = std::min<double>(std::floor(crossings[k + 1]), box.right);
            if (from <= to) {
                raster::FillBox(raster::Box{static_cast<int>(from), row, static_cast<int>(to), row},
                                pattern, g.fillColour);
            }
        }
    }
}

} // namespace

void FillPolygon(const int* xy, int n) {
    GraphState& g = Pc().graph;
    if (n <= 0) {
        return;
    }
    if (n > MaxPolygonPoints) {
        g.status = GraphicsError;
        return;
    }
    std::int64_t left = ScreenX(xy[0]);
    std::int64_t right = left;
    std::int64_t top = ScreenY(xy[1]);
    std::int64_t bottom = top;
    for (int i = 1; i < n; ++i) {
        left = std::min(left, ScreenX(xy[2 * i]));
        right = std::max(right, ScreenX(xy[2 * i]));
        top = std::min(top, ScreenY(xy[2 * i + 1]));
        bottom = std::max(bottom, ScreenY(xy[2 * i + 1]));
    }
    raster::NoteReach(left, top, right, bottom);
    const raster::Box box = raster::Intersect(left, top, right, bottom, raster::ClipBox());
    if (!raster::IsEmpty(box)) {
        FillInterior(xy, n, box);
    }
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        DrawLine(xy[2 * i], xy[2 * i + 1], xy[2 * j], xy[2 * j + 1]);
    }
    Touch();
}

void FillBar(int left, int top, int right, int bottom) {
    const GraphState& g = Pc().graph;
    const raster::Box box = raster::Intersect(ScreenX(left), ScreenY(top), ScreenX(right),
                                              ScreenY(bottom), raster::ClipBox());
    if (!raster::IsEmpty(box)) {
        raster::FillBox(box, CurrentPattern(), g.fillColour);
    }
    DrawRect(left, top, right, bottom);
    Touch();
}

} // namespace platform::graph
