// The characters of each text item still seen: every pixel that shows the item's glyph is
// put to the character whose advance it lies in.
#include "platform/seen_text.h"

#include <algorithm>

#include "platform/fonts/fonts.h"

namespace platform {

namespace {
fonts::StrokeFont StrokeOf(TextFont font) {
    return font == TextFont::Gothic ? fonts::StrokeFont::Gothic : fonts::StrokeFont::Triplex;
}

bool Stroked(TextFont font) { return font == TextFont::Triplex || font == TextFont::Gothic; }

void CountStroke(void* context, int, int, int, int) { ++*static_cast<int*>(context); }

// Whether the glyph of ch sets any pixel at all (a blank does not).
bool Inked(TextFont font, unsigned char ch) {
    if (font == TextFont::Bios) {
        return std::any_of(fonts::Glyph8x16[ch], fonts::Glyph8x16[ch] + 16,
                           [](std::uint8_t row) { return row != 0; });
    }
    if (font == TextFont::Default) {
        return std::any_of(fonts::Glyph8x8[ch], fonts::Glyph8x8[ch] + 8,
                           [](std::uint8_t row) { return row != 0; });
    }
    int strokes = 0;
    const char text = static_cast<char>(ch);
    fonts::DrawStrokeText(StrokeOf(font), 1, 0, 0, std::string_view(&text, 1), CountStroke,
                          &strokes);
    return strokes > 0;
}

// Pixel offsets from the item's x at which each character starts, and the end of the last.
std::vector<int> Starts(const TextItem& item) {
    const int n = static_cast<int>(item.text.size());
    std::vector<int> starts(n + 1);
    const int cell = item.font == TextFont::Bios ? 8 : 8 * item.size;
    for (int i = 0; i <= n; ++i) {
        starts[i] = Stroked(item.font)
                        ? fonts::StrokeTextWidth(StrokeOf(item.font), item.size,
                                                 std::string_view(item.text).substr(0, i))
                        : i * cell;
    }
    return starts;
}

// Which characters of the item (ink number ink) have a pixel that shows their glyph.
std::vector<bool> SeenChars(const Display& display, const TextItem& item, int ink,
                            const std::vector<int>& starts) {
    const int n = static_cast<int>(item.text.size());
    std::vector<bool> seen(n, false);
    for (int y = std::max(item.inkTop, 0); y <= std::min(item.inkBottom, GraphHeight - 1); ++y) {
        for (int x = std::max(item.inkLeft, 0); x <= std::min(item.inkRight, GraphWidth - 1); ++x) {
            if (display.ink[y][x] != ink) {
                continue;
            }
            // The last character whose advance starts at or left of the pixel.
            const auto after = std::upper_bound(starts.begin(), starts.end() - 1, x - item.x);
            const int index = std::clamp(static_cast<int>(after - starts.begin()) - 1, 0, n - 1);
            seen[index] = true;
        }
    }
    return seen;
}

SeenText Piece(const TextItem& item, const std::vector<int>& starts, int from, int to) {
    SeenText piece;
    piece.x = item.x + starts[from];
    piece.y = item.y;
    piece.colour = item.colour;
    piece.font = item.font;
    piece.size = item.size;
    piece.order = item.order;
    piece.text = item.text.substr(from, to - from);
    return piece;
}

void AddSeenPieces(const Display& display, const TextItem& item, int ink,
                   std::vector<SeenText>& out) {
    const int n = static_cast<int>(item.text.size());
    const std::vector<int> starts = Starts(item);
    const std::vector<bool> seen = SeenChars(display, item, ink, starts);
    std::vector<bool> inked(n);
    bool anyErased = false;
    for (int i = 0; i < n; ++i) {
        inked[i] = Inked(item.font, static_cast<unsigned char>(item.text[i]));
        anyErased = anyErased || (inked[i] && !seen[i]);
    }
    if (!anyErased) {
        out.push_back(Piece(item, starts, 0, n));
        return;
    }
    const auto erased = [&](int i) { return inked[i] && !seen[i]; };
    int i = 0;
    while (i < n) {
        if (erased(i)) {
            ++i;
            continue;
        }
        int from = i;
        int to = i;
        while (to < n && !erased(to)) {
            ++to;
        }
        i = to;
        // Blanks beside a cut belong to no text that is seen.
        if (from > 0) {
            while (from < to && !inked[from]) {
                ++from;
            }
        }
        if (to < n) {
            while (to > from && !inked[to - 1]) {
                --to;
            }
        }
        if (from < to) {
            out.push_back(Piece(item, starts, from, to));
        }
    }
}
} // namespace

std::vector<SeenText> SeenTexts(const Display& display) {
    std::vector<SeenText> out;
    for (int slot = 0; slot < MaxTextItems; ++slot) {
        const TextItem& item = display.items[slot];
        if (item.visible && !item.text.empty()) {
            AddSeenPieces(display, item, slot + 1, out);
        }
    }
    return out;
}

} // namespace platform
