// Bookkeeping of the graphics text items that the headless dumps list: which item's glyph
// each pixel shows, so an item stays listed exactly while some of it can be seen.
#include "platform/display.h"

#include <algorithm>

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
        for (int x = std::max(item.inkLeft, 0); x <= std::min(item.inkRight, GraphWidth - 1); ++x) {
            if (display.ink[y][x] == ink) {
                display.ink[y][x] = 0;
            }
        }
    }
    item.inkPixels = 0;
    item.visible = false;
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
    for (int y = top; y <= bottom; ++y) {
        auto& line = display.ink[y];
        for (int x = left; x <= right; ++x) {
            if (line[x] != 0) {
                Release(display, line[x]);
                line[x] = 0;
            }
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

void ClaimInk(Display& display, int x, int y, int ink) {
    if (!display.drawn) {
        return;
    }
    std::uint16_t& owner = display.ink[y][x];
    if (owner == ink) {
        return;
    }
    if (owner != 0) {
        Release(display, owner);
    }
    owner = static_cast<std::uint16_t>(ink);
    TextItem& item = display.items[ink - 1];
    ++item.inkPixels;
    item.visible = true;
    item.inkLeft = std::min(item.inkLeft, x);
    item.inkTop = std::min(item.inkTop, y);
    item.inkRight = std::max(item.inkRight, x);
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
    for (KeptRect& rect : display.kept) {
        rect.serial = 0;
    }
}

} // namespace platform
