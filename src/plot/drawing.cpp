// The plot frame, the axis with its ticks and labels, the curve, and the marks, labels,
// construction lines and shaded strips the animations draw over it.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/colours.h"
#include "platform/extended.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "plot/precision.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"

namespace plot {

namespace graph = platform::graph;
using toolkit::CharHeight;
using toolkit::CharWidth;
using toolkit::PlotHeight;
using toolkit::PlotWidth;

namespace {
constexpr int PlotColour = platform::colours::LightGreen; // frame, axes, curve and marks
constexpr int ShadeColour = platform::colours::LightRed;

// Runs draw clipped at the plotting area when the caller left the whole screen unclipped (as
// ClearGraphRows does after each panel value), then gives that viewport back: a mark or line
// at a point on or beyond the plot's edge never runs over the panel or off the screen.
template <typename Draw> void ClippedToPlot(Draw draw) {
    const platform::GraphState& g = platform::Pc().graph;
    if (g.clip || g.vpLeft != 0 || g.vpTop != 0) {
        draw();
        return;
    }
    const int right = g.vpRight;
    const int bottom = g.vpBottom;
    graph::SetViewport(0, 0, PlotWidth + CharWidth, PlotHeight + CharHeight, true);
    draw();
    graph::SetViewport(0, 0, right, bottom, false);
}
struct Pixel {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

Pixel ScreenPoint(float x, float y) {
    Pixel p;
    WorldToScreen(x, y, p.x, p.y);
    return p;
}
} // namespace

void DrawPlotFrame() {
    graph::SetColour(PlotColour);
    graph::DrawRect(0, 0, PlotWidth, PlotHeight);
}

std::string RealThatFits(float value, int width, int decimals, int left) {
    constexpr int GlyphWidth = 8;
    std::string text = toolkit::FormatReal(value, width, decimals);
    if (left + GlyphWidth * static_cast<int>(text.size()) > graph::MaxX() + 1) {
        text = toolkit::FormatReal(value, 12, -1);
    }
    return text;
}

void DrawAxes() {
    TakeXRange();
    GuardYRange();
    const platform::Extended axis = static_cast<platform::Extended>(YMax) /
                                    (static_cast<platform::Extended>(YMax) - YMin) * PlotHeight;
    if (axis > 0 && axis < PlotHeight) {
        const int r = static_cast<int>(std::trunc(axis));
        if (r > 0 && r < PlotHeight) {
            graph::DrawLine(0, r, PlotWidth, r);
        }
    }
    const float dx = static_cast<float>((static_cast<platform::Extended>(XRight) - XLeft) / 5);
    const float dy = static_cast<float>((static_cast<platform::Extended>(YMax) - YMin) / 5);
    const int stepX = PlotWidth / 5;
    const int stepY = PlotHeight / 5;
    const int labelRow = (PlotHeight / CharHeight + 1) * CharHeight + 6;
    for (int k = 0; k <= 5; ++k) {
        const float xLabel = static_cast<float>(XLeft + static_cast<platform::Extended>(k) * dx);
        const float yLabel = static_cast<float>(YMax - static_cast<platform::Extended>(k) * dy);
        graph::DrawText(k * stepX + 1, labelRow, RealThatFits(xLabel, 4, 2, k * stepX + 1));
        graph::DrawText(PlotWidth + 7, k * stepY + 3, RealThatFits(yLabel, 4, 2, PlotWidth + 7));
        graph::DrawLine(k * stepX, PlotHeight, k * stepX, PlotHeight + 5);
        graph::DrawLine(PlotWidth, k * stepY, PlotWidth + 5, k * stepY);
    }
}

void DrawCurve(int n, bool withCurve) {
    std::array<std::int16_t, MaxSamples + 1> rows;
    n = n < 1 ? 1 : (n > MaxSamples ? MaxSamples : n);
    graph::SetViewport(0, 0, PlotWidth + CharWidth, PlotHeight + CharHeight, true);
    ScaleSamples(rows, n);
    graph::SetBackColour(platform::colours::Black);
    graph::SetColour(PlotColour);
    DrawPlotFrame();
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), true);
    graph::SetColour(PlotColour);
    DrawAxes();
    graph::SetViewport(0, 0, PlotWidth + CharWidth, PlotHeight + CharHeight, true);
    if (withCurve) {
        for (int i = 1; i < n; ++i) {
            if (rows[i] != NoRow && rows[i + 1] != NoRow) { // an undefined sample leaves a gap
                graph::DrawLine(i, rows[i], i + 1, rows[i + 1]);
            }
        }
    }
}

void MarkPoint(float x, float y) {
    graph::SetColour(PlotColour);
    const Pixel p = ScreenPoint(x, y);
    ClippedToPlot([&] { graph::DrawCircle(p.x, p.y, 4); });
}

void LabelPoint(float x, float y, float side, char letter) {
    const Pixel p = ScreenPoint(x, y);
    const int row = side > 0 ? p.y + 7 : p.y - 11;
    // A point on the plot's left or top edge would put half its letter off the screen: the
    // letter moves just inside instead.
    constexpr int LetterSize = 8;
    ClippedToPlot([&] {
        graph::DrawText(std::clamp(p.x - 4, 0, graph::MaxX() + 1 - LetterSize),
                        std::clamp(row, 0, graph::MaxY() + 1 - LetterSize), std::string(1, letter));
    });
}

void DrawWorldLine(float x1, float y1, float x2, float y2, platform::LineStyle style) {
    graph::SetLineStyle(style, 1);
    const Pixel p1 = ScreenPoint(x1, y1);
    const Pixel p2 = ScreenPoint(x2, y2);
    ClippedToPlot([&] { graph::DrawLine(p1.x, p1.y, p2.x, p2.y); });
    graph::SetLineStyle(platform::LineStyle::Solid, 1);
}

void ShadeStrip(float x1, float y1, float x2, float y2) {
    const Pixel p1 = ScreenPoint(x1, y1);
    const Pixel p2 = ScreenPoint(x2, y2);
    const Pixel p0 = ScreenPoint(x1, 0);
    const int polygon[] = {p1.x, p0.y, p1.x, p1.y, p2.x, p2.y, p2.x, p0.y, p1.x, p0.y};
    graph::SetColour(PlotColour);
    graph::SetViewport(0, 0, PlotWidth - 1, PlotHeight - 1, true);
    graph::SetFill(platform::FillPattern::LightSlashes, ShadeColour);
    graph::FillPolygon(polygon, 5);
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), false);
}

} // namespace plot
