// Text on the graphics screen: the 8 x 8 bitmap font magnified by whole pixels, or the two
// stroked fonts drawn as lines; only the glyph pixels are set. Every call that sets a pixel
// is recorded as one text item for the headless dumps, owning the glyph pixels it set.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/fonts/fonts.h"
#include "platform/graph.h"
#include "platform/graph_raster.h"

namespace platform::graph {

namespace {

constexpr int MaxTextSize = 10;

struct StrokeContext {
    raster::Box clip;
    int colour;
    int ink;
};

void StrokeSink(void* context, int x1, int y1, int x2, int y2) {
    const auto* stroke = static_cast<const StrokeContext*>(context);
    raster::Line(x1, y1, x2, y2, stroke->colour, 0xFFFF, 1, stroke->clip, stroke->ink);
}

fonts::StrokeFont StrokeOf(TextFont font) {
    return font == TextFont::Gothic ? fonts::StrokeFont::Gothic : fonts::StrokeFont::Triplex;
}

void DrawBitmapText(int x, int y, std::string_view text, int size, int colour,
                    const raster::Box& clip, int ink) {
    const int cell = 8 * size;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + static_cast<int>(i) * cell;
        if (left > clip.right || left + cell - 1 < clip.left) {
            continue;
        }
        const std::uint8_t* glyph = fonts::Glyph8x8[static_cast<unsigned char>(text[i])];
        for (int row = 0; row < 8; ++row) {
            const auto set = [&glyph, row](int bit) { return (glyph[row] >> (7 - bit)) & 1; };
            // Each run of set bits is one span of every magnified pixel row.
            for (int bit = 0; bit < 8; ++bit) {
                if (!set(bit)) {
                    continue;
                }
                const int first = bit;
                while (bit + 1 < 8 && set(bit + 1)) {
                    ++bit;
                }
                for (int dy = 0; dy < size; ++dy) {
                    raster::Span(left + first * size, left + (bit + 1) * size - 1,
                                 y + row * size + dy, colour, clip, ink);
                }
            }
        }
    }
}

} // namespace

void SetTextFont(TextFont font, int size) {
    GraphState& g = Pc().graph;
    if (font != TextFont::Default && font != TextFont::Triplex && font != TextFont::Gothic) {
        g.status = InvalidFont;
        return;
    }
    g.font = font;
    g.textSize = size < 1 ? 1 : (size > MaxTextSize ? MaxTextSize : size);
}

int TextWidth(std::string_view text) {
    const GraphState& g = Pc().graph;
    if (g.font == TextFont::Default) {
        return static_cast<int>(text.size()) * 8 * g.textSize;
    }
    return fonts::StrokeTextWidth(StrokeOf(g.font), g.textSize, text);
}

int TextHeight() {
    const GraphState& g = Pc().graph;
    if (g.font == TextFont::Default) {
        return 8 * g.textSize;
    }
    return fonts::StrokeTextHeight(StrokeOf(g.font), g.textSize);
}

void DrawText(int x, int y, std::string_view text) {
    const GraphState& g = Pc().graph;
    const int width = TextWidth(text);
    const int height = TextHeight();
    if (text.empty() || width <= 0 || height <= 0) {
        return;
    }
    const std::int64_t left = std::int64_t{g.vpLeft} + x;
    const std::int64_t top = std::int64_t{g.vpTop} + y;
    // The box ends with the last character that is not a blank.
    const std::size_t inked = text.find_last_not_of(' ');
    const int inkWidth = inked == std::string_view::npos ? 0 : TextWidth(text.substr(0, inked + 1));
    if (inkWidth > 0) {
        raster::NoteReach(left, top, left + inkWidth - 1, top + height - 1, true);
    }
    const raster::Box clip = raster::ClipBox();
    if (raster::IsEmpty(raster::Intersect(left, top, left + width - 1, top + height - 1, clip))) {
        return; // nothing of it can show, so the dumps do not list it either
    }
    // The box meets the screen, so its corners fit in an int.
    const int sx = static_cast<int>(left);
    const int sy = static_cast<int>(top);
    TextItem item;
    item.x = sx;
    item.y = sy;
    item.right = sx + std::max(inkWidth, 1) - 1;
    item.bottom = sy + height - 1;
    item.colour = g.colour;
    item.font = g.font;
    item.size = g.textSize;
    item.text = std::string(text);
    const int ink = NewTextItem(Pc().display, item);
    // Unseen in a replay, the item is counted and its glyphs are not drawn.
    const bool drawn = Pc().display.drawn;
    if (drawn && g.font == TextFont::Default) {
        DrawBitmapText(sx, sy, text, g.textSize, g.colour, clip, ink);
    } else if (drawn) {
        StrokeContext context{clip, g.colour, ink};
        fonts::DrawStrokeText(StrokeOf(g.font), g.textSize, sx, sy, text, StrokeSink, &context);
    }
    Touch();
}

} // namespace platform::graph
