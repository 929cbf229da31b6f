// Differences that matter to the picture: pixels on the graphics screen, cells and the cursor's
// cell on the text screen (the cursor's shape, place and visibility as one), everything when the
// mode or the background colour changes.
#include "platform/picture_source.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Finds the smallest box it can cheaply prove to cover every difference between a kept display and
// the current one, then brings the kept one up to date inside that box. ChangedBox picks the
// comparison by mode: cells and cursor for text, pixel rows for graphics. Its result must be
// computed before KeepPictureSource runs, since that call overwrites the very mode, colours and
// cells the comparison reads.
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;

// Grows the box by one cell in picture pixels: column 3, row 2 adds x 24 to 31 and y 32 to 47.
// Positions off the text screen are ignored, so callers may pass the cursor's place unchecked.
void IncludeCell(PictureBox& box, int col, int row) {
    if (row < 0 || row >= TextRows || col < 0 || col >= TextCols) {
        return;
    }
    const bool empty = box.left > box.right;
    box.left = empty ? col * CellWidth : std::min(box.left, col * CellWidth);
    box.top = empty ? row * CellHeight : std::min(box.top, row * CellHeight);
    box.right = std::max(empty ? -1 : box.right, col * CellWidth + CellWidth - 1);
    box.bottom = std::max(empty ? -1 : box.bottom, row * CellHeight + CellHeight - 1);
}

bool SameCell(const TextCell& a, const TextCell& b) { return a.ch == b.ch && a.attr == b.attr; }

bool SameCursor(const Display& a, const Display& b) {
    return a.cursorCol == b.cursorCol && a.cursorRow == b.cursorRow &&
           a.cursorStart == b.cursorStart && a.cursorEnd == b.cursorEnd &&
           a.cursorHidden == b.cursorHidden;
}

PictureBox ChangedCells(const Display& kept, const Display& now) {
    PictureBox box;
    for (int row = 0; row < TextRows; ++row) {
        const auto& was = kept.text[row];
        const auto& is = now.text[row];
        int first = 0;
        while (first < TextCols && SameCell(was[first], is[first])) {
            ++first;
        }
        if (first == TextCols) {
            continue;
        }
        // Needs no lower bound: the row is known to differ at first, so the scan from the right
        // stops there at the latest.
        int last = TextCols - 1;
        while (SameCell(was[last], is[last])) {
            --last;
        }
        IncludeCell(box, first, row);
        IncludeCell(box, last, row);
    }
    if (!SameCursor(kept, now)) {
        // Both places count, the old one to remove the cursor and the new one to draw it.
        IncludeCell(box, kept.cursorCol, kept.cursorRow);
        IncludeCell(box, now.cursorCol, now.cursorRow);
    }
    return box;
}

PictureBox ChangedPixels(const Display& kept, const Display& now) {
    // Starts inside out so that the first differing row sets all four edges; a right edge still at
    // -1 means no row differed.
    PictureBox box{GraphWidth, GraphHeight, -1, -1};
    for (int y = 0; y < GraphHeight; ++y) {
        const auto& was = kept.pixels[y];
        const auto& is = now.pixels[y];
        if (std::memcmp(was.data(), is.data(), GraphWidth) == 0) {
            continue;
        }
        int first = 0;
        while (was[first] == is[first]) {
            ++first;
        }
        int last = GraphWidth - 1;
        while (was[last] == is[last]) {
            --last;
        }
        box.left = std::min(box.left, first);
        box.right = std::max(box.right, last);
        box.top = std::min(box.top, y);
        box.bottom = y;
    }
    return box.right < 0 ? PictureBox{} : box;
}
} // namespace

PictureBox ChangedBox(const Display& kept, const Display& now) {
    if (kept.mode != now.mode || kept.backColour != now.backColour) {
        return PictureBox{0, 0, GraphWidth - 1, GraphHeight - 1};
    }
    return now.mode == Mode::Text ? ChangedCells(kept, now) : ChangedPixels(kept, now);
}

void CopyPictureCells(const Display& from, Display& to) {
    to.mode = from.mode;
    to.backColour = from.backColour;
    to.text = from.text;
    to.cursorCol = from.cursorCol;
    to.cursorRow = from.cursorRow;
    to.cursorStart = from.cursorStart;
    to.cursorEnd = from.cursorEnd;
    to.cursorHidden = from.cursorHidden;
}

void KeepPictureSource(Display& kept, const Display& now, const PictureBox& changed) {
    CopyPictureCells(now, kept);
    // Pixels may go stale in text mode, because the return to graphics changes the mode and
    // ChangedBox then covers the whole screen.
    if (now.mode != Mode::Graphics) {
        return;
    }
    const int left = std::max(changed.left, 0);
    const int right = std::min(changed.right, GraphWidth - 1);
    for (int y = std::max(changed.top, 0);
         y <= std::min(changed.bottom, GraphHeight - 1) && left <= right; ++y) {
        std::memcpy(kept.pixels[y].data() + left, now.pixels[y].data() + left,
                    static_cast<std::size_t>(right - left + 1));
    }
}

} // namespace platform
