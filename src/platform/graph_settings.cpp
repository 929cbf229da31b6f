// The drawing state of the graphics layer: viewport and its clears, colours, line style
// and fill style.
#include "platform/graph.h"
#include "platform/graph_raster.h"

namespace platform::graph {

namespace {

constexpr std::uint8_t Blank[8] = {};

// Fills the screen rectangle with pixel value 0, which erases the glyphs of text there.
void ClearBox(const raster::Box& box) {
    // FillBox turns right - left + 1 into an unsigned width, so an inverted box must stop here.
    if (raster::IsEmpty(box)) {
        return;
    }
    raster::FillBox(box, Blank, 0);
    Touch();
}

} // namespace

void ClearDevice() {
    GraphState& g = Pc().graph;
    g.vpLeft = 0;
    g.vpTop = 0;
    g.vpRight = GraphWidth - 1;
    g.vpBottom = GraphHeight - 1;
    g.clip = true;
    g.curX = 0;
    g.curY = 0;
    // The viewport fields must already span the screen, since ViewportBox reads them.
    ClearBox(raster::ViewportBox());
    ClearTextItems(Pc().display);
    ++Pc().display.wholeClears;
}

void SetViewport(int left, int top, int right, int bottom, bool clip) {
    GraphState& g = Pc().graph;
    // A refused viewport leaves the old one in force; left == right is accepted and is one pixel
    // wide.
    if (left < 0 || top < 0 || right >= GraphWidth || bottom >= GraphHeight || left > right ||
        top > bottom) {
        g.status = GraphicsError;
        return;
    }
    g.vpLeft = left;
    g.vpTop = top;
    g.vpRight = right;
    g.vpBottom = bottom;
    g.clip = clip;
    g.curX = 0;
    g.curY = 0;
}

void ClearViewport() {
    GraphState& g = Pc().graph;
    g.curX = 0;
    g.curY = 0;
    // Uses the viewport even when clip is false, where ClipBox would give the whole screen.
    ClearBox(raster::ViewportBox());
}

// Keeps the low four bits, so 17 becomes 1 and -1 becomes 15.
void SetColour(int colour) { Pc().graph.colour = colour & 15; }

int Colour() { return Pc().graph.colour; }

void SetBackColour(int colour) {
    Pc().display.backColour = colour & 15;
    Touch();
}

void SetLineStyle(LineStyle style, int thickness) {
    GraphState& g = Pc().graph;
    // A refused thickness leaves the style unchanged too.
    if (thickness != 1 && thickness != 3) {
        g.status = GraphicsError;
        return;
    }
    g.lineStyle = style;
    g.thickness = thickness;
}

void SetFill(FillPattern pattern, int colour) {
    GraphState& g = Pc().graph;
    // Stored unchecked; CurrentPattern falls back to the solid pattern for an index outside its
    // table.
    g.fill = pattern;
    g.fillColour = colour & 15;
}

} // namespace platform::graph
