// Bookkeeping of the graphics text items that the headless dumps list.
#include "platform/display.h"

namespace platform {

namespace {
bool Meets(const TextItem& item, int left, int top, int right, int bottom) {
    return item.x <= right && item.right >= left && item.y <= bottom && item.bottom >= top;
}
} // namespace

void HideTextItems(Display& display, int left, int top, int right, int bottom) {
    for (TextItem& item : display.items) {
        if (item.visible && Meets(item, left, top, right, bottom)) {
            item.visible = false;
        }
    }
}

void AddTextItem(Display& display, const TextItem& item) {
    TextItem* slot = &display.items[0];
    for (TextItem& candidate : display.items) {
        if (!candidate.visible) {
            slot = &candidate;
            break;
        }
        if (candidate.order < slot->order) {
            slot = &candidate;
        }
    }
    *slot = item;
    slot->visible = true;
    slot->order = display.nextItemOrder++;
}

void ClearTextItems(Display& display) {
    for (TextItem& item : display.items) {
        item.visible = false;
    }
}

} // namespace platform
