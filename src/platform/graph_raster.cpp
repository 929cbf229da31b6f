// Clipped pixels, lines and pattern rectangles on the graphics screen. Lines are clipped
// arithmetically before they are walked, so a line reaching far off the screen costs no more
// than its visible part.
#include "platform/graph_raster.h"

#include <algorithm>
#include <cstring>

namespace platform::graph::raster {

namespace {

__extension__ typedef __int128 Wide; // products of two 33-bit distances

// Smallest integer >= num / den, for den > 0.
Wide CeilDiv(Wide num, Wide den) {
    Wide q = num / den;
    if (num % den != 0 && num > 0) {
        ++q;
    }
    return q;
}

// Offsets from start, stepping by step (+1 or -1), that stay inside lo..hi.
void OffsetRange(std::int64_t start, int step, std::int64_t lo, std::int64_t hi,
                 std::int64_t& first, std::int64_t& last) {
    if (step > 0) {
        first = lo - start;
        last = hi - start;
    } else {
        first = start - hi;
        last = start - lo;
    }
}

// Plot on the display memory the caller has at hand.
inline void Put(Display& display, std::int64_t x, std::int64_t y, std::uint8_t value,
                const Box& clip, int ink) {
    if (!display.drawn || x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) {
        return;
    }
    display.pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = value;
    if (ink != 0) {
        ClaimInk(display, static_cast<int>(x), static_cast<int>(y), ink);
    }
}

} // namespace

Box ViewportBox() {
    const GraphState& g = Pc().graph;
    return Box{g.vpLeft, g.vpTop, g.vpRight, g.vpBottom};
}

Box ClipBox() {
    return Pc().graph.clip ? ViewportBox() : Box{0, 0, GraphWidth - 1, GraphHeight - 1};
}

Box Intersect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, const Box& clip) {
    if (IsEmpty(clip)) {
        return Box{};
    }
    const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2), clip.left);
    const std::int64_t right = std::min<std::int64_t>(std::max(x1, x2), clip.right);
    const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2), clip.top);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(y1, y2), clip.bottom);
    if (left > right || top > bottom) {
        return Box{};
    }
    return Box{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
               static_cast<int>(bottom)};
}

bool IsEmpty(const Box& box) { return box.left > box.right || box.top > box.bottom; }

void NoteReach(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, bool text) {
    if (Pc().graph.clip && !text) {
        return;
    }
    if (std::min(x1, x2) < 0 || std::min(y1, y2) < 0 || std::max(x1, x2) >= GraphWidth ||
        std::max(y1, y2) >= GraphHeight) {
        NoteOffScreen();
    }
}

std::uint16_t DashPattern(LineStyle style) {
    switch (style) {
    case LineStyle::Dotted:
        return 0x8888; // a dot every fourth pixel
    case LineStyle::Centre:
        return 0xFF18; // long dash, gap, short dash, gap
    case LineStyle::Dashed:
        return 0xFFC0; // ten on, six off
    case LineStyle::Solid:
        break;
    }
    return 0xFFFF;
}

void Plot(std::int64_t x, std::int64_t y, int colour, const Box& clip, int ink) {
    Put(Pc().display, x, y, static_cast<std::uint8_t>(colour & 15), clip, ink);
}

void Span(std::int64_t left, std::int64_t right, std::int64_t y, int colour, const Box& clip,
          int ink) {
    if (!Pc().display.drawn || y < clip.top || y > clip.bottom) {
        return;
    }
    const int from = static_cast<int>(std::max<std::int64_t>(left, clip.left));
    const int to = static_cast<int>(std::min<std::int64_t>(right, clip.right));
    if (from > to) {
        return;
    }
    Display& display = Pc().display;
    std::memset(&display.pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(from)],
                colour & 15, static_cast<std::size_t>(to - from + 1));
    if (ink != 0) {
        ClaimInkRun(display, from, to, static_cast<int>(y), ink);
    }
}

// Pixel t of the line (t = 0 .. major distance) lies t steps along the major axis and
// m(t) = floor((2·t·minor + major) / (2·major)) steps along the minor axis, the rounded
// Bresenham ordinate. m is non-decreasing, so the visible t form one run found by division.
void Line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, int colour,
          std::uint16_t pattern, int thickness, const Box& clip, int ink) {
    if (IsEmpty(clip) || !Pc().display.drawn) {
        return;
    }
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t majStart = xMajor ? x1 : y1;
    const std::int64_t minStart = xMajor ? y1 : x1;
    const std::int64_t majDelta = xMajor ? dx : dy;
    const std::int64_t minDelta = xMajor ? dy : dx;
    const int majStep = majDelta < 0 ? -1 : 1;
    const int minStep = minDelta < 0 ? -1 : 1;
    const std::int64_t maj = majDelta < 0 ? -majDelta : majDelta;
    const std::int64_t mnr = minDelta < 0 ? -minDelta : minDelta;
    const int spread = thickness >= 3 ? 1 : 0; // extra pixels on each side across the line

    std::int64_t first = 0;
    std::int64_t last = 0;
    OffsetRange(majStart, majStep, xMajor ? clip.left : clip.top, xMajor ? clip.right : clip.bottom,
                first, last);
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, maj);

    std::int64_t mLo = 0;
    std::int64_t mHi = 0;
    OffsetRange(minStart, minStep, (xMajor ? clip.top : clip.left) - spread,
                (xMajor ? clip.bottom : clip.right) + spread, mLo, mHi);
    if (mnr == 0) {
        if (mLo > 0 || mHi < 0) {
            return;
        }
    } else {
        // m(t) >= k  <=>  t >= ceil((2k - 1)·maj / (2·mnr));  m(t) <= k  <=>  t < (2k + 1)·maj /
        // (2·mnr)
        const Wide den = Wide{2} * mnr;
        const Wide tLo = CeilDiv((Wide{2} * mLo - 1) * maj, den);
        const Wide tHi = CeilDiv((Wide{2} * mHi + 1) * maj, den) - 1;
        if (tLo > last || tHi < first) {
            return;
        }
        first = std::max(first, static_cast<std::int64_t>(tLo));
        last = std::min(last, static_cast<std::int64_t>(tHi));
    }
    if (first > last) {
        return;
    }

    Display& display = Pc().display;
    const auto value = static_cast<std::uint8_t>(colour & 15);
    if (mnr == 0 && spread == 0 && pattern == 0xFFFF && ink == 0) {
        // A solid level or upright line: its visible run as one span of a row or a column.
        const auto from =
            static_cast<std::size_t>(majStart + majStep * (majStep > 0 ? first : last));
        const auto count = static_cast<std::size_t>(last - first + 1);
        if (xMajor) {
            std::memset(&display.pixels[static_cast<std::size_t>(minStart)][from], value, count);
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                display.pixels[from + i][static_cast<std::size_t>(minStart)] = value;
            }
        }
        return;
    }
    const Wide twoMaj = Wide{2} * (maj == 0 ? 1 : maj);
    const Wide start = Wide{2} * first * mnr + maj;
    std::int64_t m = static_cast<std::int64_t>(start / twoMaj);
    std::int64_t rem = static_cast<std::int64_t>(start % twoMaj);
    const std::int64_t twoMajNarrow = static_cast<std::int64_t>(twoMaj);
    for (std::int64_t t = first; t <= last; ++t) {
        if ((pattern >> (15 - (t & 15))) & 1) {
            const std::int64_t a = majStart + majStep * t;
            const std::int64_t b = minStart + minStep * m;
            for (int side = -spread; side <= spread; ++side) {
                if (xMajor) {
                    Put(display, a, b + side, value, clip, ink);
                } else {
                    Put(display, b + side, a, value, clip, ink);
                }
            }
        }
        rem += 2 * mnr;
        if (rem >= twoMajNarrow) {
            rem -= twoMajNarrow;
            ++m;
        }
    }
}

void FillBox(const Box& box, const std::uint8_t* rows, int colour) {
    Display& display = Pc().display;
    if (!display.drawn) {
        return;
    }
    EraseInk(display, box.left, box.top, box.right, box.bottom);
    const auto value = static_cast<std::uint8_t>(colour & 15);
    const auto width = static_cast<std::size_t>(box.right - box.left + 1);
    for (int y = box.top; y <= box.bottom; ++y) {
        const std::uint8_t row = rows[y & 7];
        std::uint8_t* line = display.pixels[static_cast<std::size_t>(y)].data();
        if (row == 0 || row == 0xFF) {
            std::memset(line + box.left, row == 0 ? 0 : value, width);
            continue;
        }
        // Eight pixels of the pattern, from a multiple of 8 on, laid down at a time.
        std::uint8_t unit[8];
        for (int bit = 0; bit < 8; ++bit) {
            unit[bit] = ((row >> (7 - bit)) & 1) ? value : 0;
        }
        int x = box.left;
        for (; x <= box.right && (x & 7) != 0; ++x) {
            line[x] = unit[x & 7];
        }
        for (; x + 7 <= box.right; x += 8) {
            std::memcpy(line + x, unit, sizeof unit);
        }
        for (; x <= box.right; ++x) {
            line[x] = unit[x & 7];
        }
    }
}

} // namespace platform::graph::raster
