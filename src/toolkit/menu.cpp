// Drawing the bar menu and moving its highlight.
#include "toolkit/menu.h"

#include <algorithm>

#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace {
namespace colours = platform::colours;
constexpr int Bg = colours::Black;
constexpr int TitleFg = colours::White;
constexpr int ItemFg = colours::Yellow;
constexpr int HighlightBg = colours::Blue;
constexpr int HighlightFg = colours::LightRed;
constexpr int DescriptionFg = colours::Yellow;

// A zero in either coordinate is enough to mean no description.
bool HasDescription(const MenuItem& item) { return item.descCol > 0 && item.descRow > 0; }

void WriteLabel(const MenuItem& item, int bg, int fg) {
    WriteAt(item.col, item.row, bg, fg, item.label.View());
}

void WriteDescription(const MenuItem& item) {
    if (HasDescription(item)) {
        WriteAt(item.descCol, item.descRow, Bg, DescriptionFg, item.description.View());
    }
}

// The old item is restored before the new one is drawn, so from == to still ends highlighted with
// its description. RunMenu's first call and a menu of one item depend on this order.
void MoveHighlight(const MenuTable& table, int from, int to) {
    const MenuItem& old = table[from];
    WriteLabel(old, Bg, ItemFg);
    if (HasDescription(old)) {
        // This must come before the new description is written, because both fill functions put
        // all descriptions on one row. It clears to the line end, so a label to the right on that
        // row would go too.
        ClearLineFrom(old.descCol, old.descRow);
    }
    WriteLabel(table[to], HighlightBg, HighlightFg);
    WriteDescription(table[to]);
}

// The lower limit keeps the remainders in RunMenu from dividing by zero, the upper one keeps
// indices inside the table. A count of 0 becomes 1.
int ClampCount(int count) { return std::clamp(count, 1, MaxMenuItems); }
} // namespace

void SetMenuItem(MenuTable& table, int index, int col, int row, std::string_view label, int descCol,
                 int descRow, std::string_view description) {
    // The fill functions rely on this check: they pass on every item they get, and those after the
    // ninth are dropped here.
    if (index < 0 || index > MaxMenuItems) {
        return;
    }
    MenuItem& item = table[index];
    item.label.Assign(label);
    item.col = static_cast<std::int16_t>(col);
    item.row = static_cast<std::int16_t>(row);
    item.description.Assign(description);
    item.descCol = static_cast<std::int16_t>(descCol);
    item.descRow = static_cast<std::int16_t>(descRow);
}

void FillColumnMenu(MenuTable& table, int col, int descRow, std::span<const ColumnItem> items) {
    // Blanks a title left by an earlier fill. Items beyond the new ones keep their old contents,
    // so callers must pass a matching count when drawing.
    SetMenuItem(table, 0, 0, 0, "", 0, 0, "");
    int index = 1;
    for (const ColumnItem& item : items) {
        SetMenuItem(table, index++, col, item.row, item.label, item.descCol, descRow,
                    item.description);
    }
}

void FillRowMenu(MenuTable& table, int row, std::string_view title, std::span<const RowItem> items,
                 int descRow) {
    SetMenuItem(table, 0, 1, row, title, 0, 0, "");
    int index = 1;
    for (const RowItem& item : items) {
        // An empty text gets position 0, 0, so HasDescription is false and MoveHighlight clears
        // nothing for it.
        const bool described = !item.description.empty();
        SetMenuItem(table, index++, item.col, row, item.label, described ? 1 : 0,
                    described ? descRow : 0, item.description);
    }
}

void DrawMenu(const MenuTable& table, int count, int current) {
    count = ClampCount(count);
    current = std::clamp(current, 1, count);
    WriteLabel(table[0], Bg, TitleFg);
    for (int i = 1; i <= count; ++i) {
        WriteLabel(table[i], Bg, ItemFg);
    }
    // Still in the plain item colours: the highlight appears only when RunMenu starts.
    WriteLabel(table[current], Bg, ItemFg);
    WriteDescription(table[current]);
}

int RunMenu(const MenuTable& table, int count, int current) {
    count = ClampCount(count);
    int cur = std::clamp(current, 1, count);
    MoveHighlight(table, cur, cur);
    for (;;) {
        bool extended = false;
        int code = 0;
        ReadKeyEx(extended, code);
        const int old = cur;
        if (extended && (code == keys::Up || code == keys::Left)) {
            // The 1-based step back: with count 4, item 1 gives 3 % 4 + 1 = 4 and item 3 gives 5 %
            // 4 + 1 = 2.
            cur = (cur + count - 2) % count + 1;
        } else if (extended && (code == keys::Right || code == keys::Down)) {
            // With count 4, item 4 gives 0 + 1 = 1.
            cur = cur % count + 1;
        } else if (!extended && code == keys::Enter) {
            return cur;
        } else {
            // Skips the redraw, so an ignored key does not touch the screen.
            continue;
        }
        MoveHighlight(table, old, cur);
    }
}

void RunMenuLoop(const MenuTable& table, std::span<void (*const)()> actions, int& current,
                 void (*drawScreen)()) {
    // Exit follows the last action, and the table needs its label at this index. At most eight
    // actions fit, since RunMenu returns nothing above MaxMenuItems.
    const int exitItem = static_cast<int>(actions.size()) + 1;
    for (;;) {
        drawScreen();
        DrawMenu(table, exitItem, current);
        // current is the caller's variable, so the next pass starts on the item just run, and
        // after Exit it holds exitItem.
        current = RunMenu(table, exitItem, current);
        if (current == exitItem) {
            return;
        }
        // Items count from 1 and actions from 0; Exit has already returned, so the index is in
        // range.
        actions[static_cast<std::size_t>(current - 1)]();
        platform::graph::RestoreTextMode();
    }
}

} // namespace toolkit
