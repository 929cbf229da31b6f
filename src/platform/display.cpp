// Bookkeeping of the graphics text items that the headless dumps list: which item's glyph
// each pixel shows, so an item stays listed exactly while some of it can be seen.
#include "platform/display.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
bool Free(const TextItem& item) { return !item.visible && item.keeps == 0; }

// Pixel of item ink no longer shows its glyph.
void Release(Display& display, int ink) {
    TextItem& item = display.items[ink - 1];
    if (--item.inkPixels == 0) {
        item.visible = false;
    }
}

// Takes item ink's pixels off the screen's ink map (the item is being dropped).
void Unlink(Display& display, int ink) {
    TextItem& item = display.items[ink - 1];
    for (int y = std::max(item.inkTop, 0); y <= std::min(item.inkBottom, GraphHeight - 1); ++y) {
        InkRow& row = display.inkRows[y];
        for (int x = std::max(item.inkLeft, 0); x <= std::min(item.inkRight, GraphWidth - 1); ++x) {
            if (display.ink[y][x] == ink) {
                display.ink[y][x] = 0;
                --row.count;
            }
        }
        if (row.count == 0) {
            row = InkRow{};
        }
    }
    item.inkPixels = 0;
    item.visible = false;
}

// The first pixel from x to last (inclusive) that shows a glyph; last + 1 when none does.
// Four pixels are looked at a time where they are all clear.
int NextInked(const std::array<std::uint16_t, GraphWidth>& line, int x, int last) {
    for (; x <= last; ++x) {
        if (line[x] != 0) {
            return x;
        }
        if ((x & 3) == 3) {
            for (std::uint64_t four = 0; x + 4 <= last; x += 4) {
                std::memcpy(&four, &line[x + 1], sizeof four);
                if (four != 0) {
                    break;
                }
            }
        }
    }
    return x;
}

// Pixels left..right (on the screen) of row y no longer show any glyph.
void EraseRow(Display& display, int y, int left, int right) {
    InkRow& row = display.inkRows[y];
    const int last = std::min(right, row.right);
    auto& line = display.ink[y];
    for (int x = NextInked(line, std::max(left, row.left), last); x <= last;
         x = NextInked(line, x + 1, last)) {
        Release(display, line[x]);
        line[x] = 0;
        --row.count;
    }
    // What is left of the row's ink lies beyond the erased span.
    if (row.count == 0) {
        row = InkRow{};
    } else if (left <= row.left) {
        row.left = std::max(row.left, right + 1);
    } else if (right >= row.right) {
        row.right = std::min(row.right, left - 1);
    }
}

// The free slot, else the oldest item that no kept rectangle holds; -1 when every item is held.
int SlotFor(const Display& display) {
    int oldest = -1;
    for (int i = 0; i < MaxTextItems; ++i) {
        const TextItem& candidate = display.items[i];
        if (Free(candidate)) {
            return i;
        }
        if (candidate.keeps == 0 && (oldest < 0 || candidate.order < display.items[oldest].order)) {
            oldest = i;
        }
    }
    return oldest;
}
} // namespace

void EraseInk(Display& display, int left, int top, int right, int bottom) {
    if (!display.drawn) {
        return;
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, GraphWidth - 1);
    bottom = std::min(bottom, GraphHeight - 1);
    if (left > right) {
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        if (display.inkRows[y].count != 0) {
            EraseRow(display, y, left, right);
        }
    }
}

int NewTextItem(Display& display, const TextItem& item) {
    int slot = SlotFor(display);
    if (slot < 0) {
        // Kept rectangles hold a row or two of items, not the whole table; should they ever,
        // they are let go rather than name a slot that is given to another text.
        for (KeptRect& rect : display.kept) {
            rect.serial = 0;
        }
        for (TextItem& held : display.items) {
            held.keeps = 0;
        }
        slot = SlotFor(display);
    }
    if (display.items[slot].visible) {
        Unlink(display, slot + 1);
    }
    TextItem& added = display.items[slot];
    added = item;
    added.visible = false;
    added.inkPixels = 0;
    added.keeps = 0;
    added.inkLeft = GraphWidth;
    added.inkTop = GraphHeight;
    added.inkRight = -1;
    added.inkBottom = -1;
    added.order = display.nextItemOrder++;
    return slot + 1;
}

void ClaimInk(Display& display, int x, int y, int ink) { ClaimInkRun(display, x, x, y, ink); }

void ClaimInkRun(Display& display, int left, int right, int y, int ink) {
    if (!display.drawn) {
        return;
    }
    auto& line = display.ink[y];
    InkRow& row = display.inkRows[y];
    int claimed = 0;
    for (int x = left; x <= right; ++x) {
        std::uint16_t& owner = line[x];
        if (owner == ink) {
            continue;
        }
        if (owner != 0) {
            Release(display, owner);
        } else {
            ++row.count;
        }
        owner = static_cast<std::uint16_t>(ink);
        ++claimed;
    }
    if (claimed == 0) {
        return;
    }
    // Pixels of the run that were claimed before lie in both boxes already.
    row.left = std::min(row.left, left);
    row.right = std::max(row.right, right);
    TextItem& item = display.items[ink - 1];
    item.inkPixels += claimed;
    item.visible = true;
    item.inkLeft = std::min(item.inkLeft, left);
    item.inkTop = std::min(item.inkTop, y);
    item.inkRight = std::max(item.inkRight, right);
    item.inkBottom = std::max(item.inkBottom, y);
}

void ClearTextItems(Display& display) {
    for (TextItem& item : display.items) {
        item.visible = false;
        item.inkPixels = 0;
        item.keeps = 0;
    }
    for (auto& line : display.ink) {
        if (!display.drawn) {
            break;
        }
        line.fill(0);
    }
    if (display.drawn) {
        display.inkRows.fill(InkRow{});
    }
    for (KeptRect& rect : display.kept) {
        rect.serial = 0;
    }
}

} // namespace platform
