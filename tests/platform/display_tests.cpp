// The ink bookkeeping of the graphics screen under a long mix of drawing: every erase leaves no
// glyph pixel in its rectangle, and the per-row counts and spans, the items' pixel counts and
// their boxes always agree with the map of which item each pixel shows.
#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "graph_fixture.h"
#include "platform/screen_memory.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;
namespace screen = platform::screen;
using platform::Display;
using platform::GraphHeight;
using platform::GraphWidth;

// Glyph pixels left in the screen rectangle (inclusive, clamped to the screen).
int InkIn(const Display& display, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, GraphHeight - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, GraphWidth - 1); ++x) {
            count += display.ink[y][x] != 0 ? 1 : 0;
        }
    }
    return count;
}

// The first disagreement between the ink map and what is kept about it; empty when none.
std::string Disagreement(const Display& display) {
    std::ostringstream out;
    int pixels[platform::MaxTextItems] = {};
    for (int y = 0; y < GraphHeight; ++y) {
        const platform::InkRow& row = display.inkRows[y];
        int count = 0;
        for (int x = 0; x < GraphWidth; ++x) {
            const int ink = display.ink[y][x];
            if (ink == 0) {
                continue;
            }
            ++count;
            ++pixels[ink - 1];
            const platform::TextItem& item = display.items[ink - 1];
            if (x < row.left || x > row.right) {
                out << "row " << y << " span " << row.left << ".." << row.right << " misses " << x;
                return out.str();
            }
            if (x < item.inkLeft || x > item.inkRight || y < item.inkTop || y > item.inkBottom) {
                out << "item " << ink << " box misses " << x << "," << y;
                return out.str();
            }
        }
        if (count != row.count || (count == 0 && row.left <= row.right)) {
            out << "row " << y << " counts " << row.count << " (span " << row.left << ".."
                << row.right << ") for " << count << " pixels";
            return out.str();
        }
    }
    for (int slot = 0; slot < platform::MaxTextItems; ++slot) {
        const platform::TextItem& item = display.items[slot];
        if (item.inkPixels != pixels[slot] || item.visible != (pixels[slot] > 0)) {
            out << "item " << slot + 1 << " \"" << item.text << "\" counts " << item.inkPixels
                << (item.visible ? " shown" : " hidden") << " for " << pixels[slot] << " pixels";
            return out.str();
        }
    }
    return "";
}

// Steps of a seeded mix: texts in every font across row edges and off the screen, BIOS cells,
// pattern bars, viewport clears and cell fills cutting rows at the left, right and middle of
// their ink, kept rows restored, scrolls, and now and then a whole clear; bursts of texts fill
// the table, so that the oldest items shown are dropped from the map as well.
TEST_F(GraphTest, EveryEraseClearsItsRectangleAndTheInkBookkeepingHolds) {
    std::mt19937 random(20240607);
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const Display& display = pc.Display();
    std::uint32_t kept[platform::MaxKeptRects] = {};
    const char* const words[] = {"A", "Root found", "  x = 1.25  ", "#%&@", "\xDB\xDB", "i j"};
    for (int step = 0; step < 3000; ++step) {
        g::SetViewport(0, 0, GraphWidth - 1, GraphHeight - 1, true);
        const int action = pick(0, 19);
        const int left = pick(-30, GraphWidth + 10);
        const int top = pick(-30, GraphHeight + 10);
        const int right = left + (pick(0, 3) == 0 ? pick(0, 9) : pick(0, 300));
        const int bottom = top + (pick(0, 3) == 0 ? pick(0, 3) : pick(0, 60));
        const char* erased = nullptr; // what the step erased, and where (on the screen)
        int eLeft = std::max(left, 0), eTop = std::max(top, 0);
        int eRight = std::min(right, GraphWidth - 1), eBottom = std::min(bottom, GraphHeight - 1);
        if (action < 8) {
            const int font = pick(0, 4);
            g::SetTextFont(
                font < 3 ? platform::TextFont::Default
                         : (font == 3 ? platform::TextFont::Triplex : platform::TextFont::Gothic),
                font < 3 ? font + 1 : 1);
            g::SetColour(pick(1, 15));
            g::DrawText(left, top, words[pick(0, 5)]);
        } else if (action < 10) {
            screen::PutRun(pick(0, 79), pick(0, 29), words[pick(0, 5)],
                           static_cast<std::uint8_t>(pick(1, 0x7F)));
        } else if (action < 13) {
            g::SetFill(static_cast<platform::FillPattern>(pick(0, 7)), pick(0, 15));
            g::FillBar(left, top, right, bottom);
            erased = "bar";
        } else if (action < 15 && eLeft <= eRight && eTop <= eBottom) {
            g::SetViewport(eLeft, eTop, eRight, eBottom, true);
            g::ClearViewport();
            erased = "viewport clear";
        } else if (action == 15) {
            const int col = pick(0, 79);
            const int row = pick(0, 29);
            const int lastCol = std::min(col + pick(0, 20), 79);
            const int lastRow = std::min(row + pick(0, 1), 29);
            screen::FillCells(col, row, lastCol, lastRow, 0x10);
            erased = "cell fill";
            eLeft = col * 8;
            eTop = row * 16;
            eRight = lastCol * 8 + 7;
            eBottom = lastRow * 16 + 15;
        } else if (action == 16) {
            const int slot = pick(0, platform::MaxKeptRects - 1);
            const int row = pick(0, 29);
            if (kept[slot] == 0) {
                kept[slot] = screen::KeepCells(0, row, 79, row);
            } else {
                screen::RestoreCells(kept[slot]);
                kept[slot] = 0;
            }
        } else if (action == 17) {
            const int row = pick(0, 28);
            screen::ScrollCells(pick(0, 40), row, 79, std::min(row + pick(1, 3), 29), 1, 0x00);
        } else if (action == 19) {
            g::SetTextFont(platform::TextFont::Default, 1);
            for (int i = 0; i < 40; ++i) {
                g::DrawText(pick(-4, GraphWidth), pick(-4, GraphHeight), words[pick(0, 5)]);
            }
        } else if (action == 18 && pick(0, 20) == 0) {
            g::ClearDevice();
            erased = "device clear";
            eLeft = eTop = 0;
            eRight = GraphWidth - 1;
            eBottom = GraphHeight - 1;
        }
        if (erased != nullptr) {
            ASSERT_EQ(InkIn(display, eLeft, eTop, eRight, eBottom), 0)
                << erased << " step " << step;
        }
        if (step % 10 == 0) {
            ASSERT_EQ(Disagreement(display), "") << "after step " << step;
        }
    }
    ASSERT_EQ(Disagreement(display), "");
}

} // namespace
} // namespace graph_tests
