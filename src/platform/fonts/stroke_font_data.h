// The stroked fonts' glyph tables, in the Hershey fonts' own units: generated from the Hershey
// data by tools/fonts/make_stroke_fonts.py, scaled to pixels by stroke_text.cpp.
#pragma once

#include <cstdint>

namespace platform::fonts::detail {

constexpr int FirstStrokeCode = 32; // printable ASCII 32..126
constexpr int StrokeGlyphCount = 95;

// Font units from the glyph's left edge (x) and from the top of the font's box (y, downwards).
struct StrokePoint {
    std::int8_t x;
    std::int8_t y;
};
// A point with x == PenUpX ends one polyline of a glyph and starts the next.
constexpr std::int8_t PenUpX = INT8_MIN;
constexpr StrokePoint PenUp{PenUpX, 0};

struct StrokeGlyph {
    std::uint8_t advanceUnits;
    std::uint16_t firstPoint;
    std::uint16_t pointCount; // pen-ups included
};

struct StrokeFontData {
    int heightUnits; // box from the top of the tallest glyph to the lowest descender
    const StrokeGlyph* glyphs;
    const StrokePoint* points;
};

extern const StrokeFontData TriplexData;
extern const StrokeFontData GothicData;

} // namespace platform::fonts::detail
