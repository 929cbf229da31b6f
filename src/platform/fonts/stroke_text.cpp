// Stroked text: scales the Hershey glyph tables to pixels and hands each stroke to a sink.
// Magnification is linear; the horizontal scale is narrower than the vertical one so that a
// 36-character line at magnification 3 still fits the 640-pixel screen from text column 11.
#include <algorithm>

#include "fonts.h"
#include "stroke_font_data.h"

namespace platform::fonts {

namespace {

using detail::StrokeFontData;
using detail::StrokeGlyph;

// Pixels per font unit at magnification 1 are Num / ScaleDen. Capitals are 21 units tall,
// so 25 px at magnification 3.
constexpr int ScaleDen = 40;
struct FontScale {
    const StrokeFontData& data;
    int xNum;
    int yNum;
};

FontScale ScaleOf(StrokeFont font) {
    if (font == StrokeFont::Gothic) {
        return {detail::GothicData, 9, 16};
    }
    return {detail::TriplexData, 10, 16};
}

int ClampSize(int size) { return std::clamp(size, 1, 10); }

// Rounds units * size * num / ScaleDen to the nearest pixel, halves away from zero.
int ScaleUnits(int units, int size, int num) {
    const int scaled = units * size * num;
    return scaled >= 0 ? (2 * scaled + ScaleDen) / (2 * ScaleDen)
                       : -((-2 * scaled + ScaleDen) / (2 * ScaleDen));
}

// The glyph for an ASCII code, or the space for codes the font does not have.
const StrokeGlyph& GlyphOf(const StrokeFontData& data, unsigned char code) {
    const int index = code - detail::FirstStrokeCode;
    if (index < 0 || index >= detail::StrokeGlyphCount) {
        return data.glyphs[0];
    }
    return data.glyphs[index];
}

} // namespace

void DrawStrokeText(StrokeFont font, int size, int x, int y, std::string_view text, LineSink sink,
                    void* context) {
    const FontScale scale = ScaleOf(font);
    size = ClampSize(size);
    int penUnits = 0;
    for (const char ch : text) {
        const StrokeGlyph& glyph = GlyphOf(scale.data, static_cast<unsigned char>(ch));
        const detail::StrokePoint* points = scale.data.points + glyph.firstPoint;
        for (int i = 1; i < glyph.pointCount; ++i) {
            const detail::StrokePoint from = points[i - 1];
            const detail::StrokePoint to = points[i];
            if (from.x == detail::PenUpX || to.x == detail::PenUpX) {
                continue;
            }
            sink(context, x + ScaleUnits(penUnits + from.x, size, scale.xNum),
                 y + ScaleUnits(from.y, size, scale.yNum),
                 x + ScaleUnits(penUnits + to.x, size, scale.xNum),
                 y + ScaleUnits(to.y, size, scale.yNum));
        }
        penUnits += glyph.advanceUnits;
    }
}

int StrokeTextWidth(StrokeFont font, int size, std::string_view text) {
    const FontScale scale = ScaleOf(font);
    int units = 0;
    for (const char ch : text) {
        units += GlyphOf(scale.data, static_cast<unsigned char>(ch)).advanceUnits;
    }
    return ScaleUnits(units, ClampSize(size), scale.xNum);
}

int StrokeTextHeight(StrokeFont font, int size) {
    const FontScale scale = ScaleOf(font);
    return ScaleUnits(scale.data.heightUnits, ClampSize(size), scale.yNum) + 1;
}

} // namespace platform::fonts
