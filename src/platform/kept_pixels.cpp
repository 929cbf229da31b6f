// Kept rectangles: the pixels and their ink owners are copied aside; every item they name is
// held (its slot not reused) until the rectangle is restored or forgotten.
#include "platform/kept_pixels.h"

#include <algorithm>
#include <bitset>

namespace platform {

namespace {
// Puts rectangles of the graphics screen aside in the slots of display.kept and writes them back
// later. KeepPixels fills a free slot and hands out its serial; RestorePixels and ForgetPixels
// look that serial up through Find and give the slot up again. Serial 0 marks a free slot, so Find
// refuses it, and a serial no slot holds any more makes both calls do nothing.
KeptRect* Find(Display& display, std::uint32_t serial) {
    if (serial == 0) {
        return nullptr;
    }
    for (KeptRect& rect : display.kept) {
        if (rect.serial == serial) {
            return &rect;
        }
    }
    return nullptr;
}

int Width(const KeptRect& rect) { return rect.right - rect.left + 1; }

// Adds delta to the keeps of every item the kept pixels name, once per item.
void Hold(Display& display, const KeptRect& rect, int delta) {
    // Ink values are item slots plus one, 0 meaning no item, so ink 5 sets bit 4. The set folds
    // repeats: an item showing through 200 pixels still changes its keeps by one, and the later
    // call with -1 undoes the one with +1.
    std::bitset<MaxTextItems> named;
    const int count = Width(rect) * (rect.bottom - rect.top + 1);
    for (int i = 0; i < count; ++i) {
        if (rect.ink[i] != 0) {
            named.set(rect.ink[i] - 1);
        }
    }
    for (int slot = 0; slot < MaxTextItems; ++slot) {
        if (named.test(slot)) {
            display.items[slot].keeps += delta;
        }
    }
}
} // namespace

std::uint32_t KeepPixels(Display& display, int left, int top, int right, int bottom) {
    // Clamping comes before the size test, so only the visible part counts: left -5 and right 10
    // keep columns 0 to 10, a width of 11.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, GraphWidth - 1);
    bottom = std::min(bottom, GraphHeight - 1);
    if (left > right || top > bottom || (right - left + 1) * (bottom - top + 1) > MaxKeptPixels) {
        return 0;
    }
    const auto slot = std::find_if(display.kept.begin(), display.kept.end(),
                                   [](const KeptRect& rect) { return rect.serial == 0; });
    if (slot == display.kept.end()) {
        return 0;
    }
    KeptRect& rect = *slot;
    rect.left = left;
    rect.top = top;
    rect.right = right;
    rect.bottom = bottom;
    const int width = Width(rect);
    for (int y = top; y <= bottom; ++y) {
        const int row = (y - top) * width;
        std::copy_n(display.pixels[y].begin() + left, width, rect.pixels.begin() + row);
        std::copy_n(display.ink[y].begin() + left, width, rect.ink.begin() + row);
    }
    Hold(display, rect, 1);
    // A wrapped counter skips 0, which would read as a free slot and as failure.
    if (++display.nextKeptSerial == 0) {
        ++display.nextKeptSerial;
    }
    rect.serial = display.nextKeptSerial;
    return rect.serial;
}

void RestorePixels(Display& display, std::uint32_t serial) {
    KeptRect* rect = Find(display, serial);
    if (rect == nullptr) {
        return;
    }
    const int width = Width(*rect);
    EraseInk(display, rect->left, rect->top, rect->right, rect->bottom);
    for (int y = rect->top; y <= rect->bottom; ++y) {
        const int row = (y - rect->top) * width;
        std::copy_n(rect->pixels.begin() + row, width, display.pixels[y].begin() + rect->left);
        for (int x = rect->left; x <= rect->right; ++x) {
            if (const int ink = rect->ink[row + x - rect->left]; ink != 0) {
                ClaimInk(display, x, y, ink);
            }
        }
    }
    // Released only after the claims above, so the items stay held until their pixels name them
    // again.
    Hold(display, *rect, -1);
    rect->serial = 0;
}

void ForgetPixels(Display& display, std::uint32_t serial) {
    if (KeptRect* rect = Find(display, serial)) {
        Hold(display, *rect, -1);
        rect->serial = 0;
    }
}

} // namespace platform
