// The bar menu: a table of items, each with its own position and an optional description
// shown while it is current; the arrow keys move the highlight and Enter chooses.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace toolkit {

// A string of at most Capacity characters held in place; longer texts are cut.
template <std::size_t Capacity> struct BoundedText {
    std::array<char, Capacity> chars{};
    std::uint8_t length = 0;

    void Assign(std::string_view text) {
        length = static_cast<std::uint8_t>(text.size() < Capacity ? text.size() : Capacity);
        for (std::size_t i = 0; i < length; ++i) {
            chars[i] = text[i];
        }
    }
    std::string_view View() const { return std::string_view(chars.data(), length); }
};

constexpr std::size_t MenuLabelLength = 21;
constexpr std::size_t MenuDescriptionLength = 55;

struct MenuItem {
    BoundedText<MenuLabelLength> label;
    std::int16_t col = 0;
    std::int16_t row = 0;
    BoundedText<MenuDescriptionLength> description;
    std::int16_t descCol = 0; // 0: no description
    std::int16_t descRow = 0; // 0: no description
};

// Item 0 is the title, items 1..count the choices.
constexpr int MaxMenuItems = 9;
using MenuTable = std::array<MenuItem, MaxMenuItems + 1>;

// Fills item index (0..MaxMenuItems; others are ignored), cutting the label to 21 and the
// description to 55 characters.
void SetMenuItem(MenuTable& table, int index, int col, int row, std::string_view label, int descCol,
                 int descRow, std::string_view description);
// An item of a menu laid out as one column: its label's row and where its description starts.
struct ColumnItem {
    std::string_view label;
    int row;
    std::string_view description;
    int descCol;
};
// An empty title, then items 1..items.size() at column col, their descriptions on descRow.
void FillColumnMenu(MenuTable& table, int col, int descRow, std::span<const ColumnItem> items);
// An item of a menu laid out along one row: its label's column, and a description that starts
// in column 1 of the menu's description row (none when empty).
struct RowItem {
    std::string_view label;
    int col;
    std::string_view description = {};
};
// The title at column 1 of row, then items 1..items.size() on that row.
void FillRowMenu(MenuTable& table, int row, std::string_view title, std::span<const RowItem> items,
                 int descRow = 0);

// The title and items 1..count, then the current item again with its description.
void DrawMenu(const MenuTable& table, int count, int current);
// Highlights current, moves with Up/Left and Down/Right (wrapping), returns the item chosen
// with Enter. Every other key is ignored. count is taken as 1..MaxMenuItems and current as
// 1..count.
int RunMenu(const MenuTable& table, int count, int current);
// A menu whose items 1..actions.size() run actions and whose last item is Exit: draws the
// screen and the menu on current, runs the action of the item chosen, back in text mode
// afterwards, and again until Exit is chosen. current follows the choice.
void RunMenuLoop(const MenuTable& table, std::span<void (*const)()> actions, int& current,
                 void (*drawScreen)());

} // namespace toolkit
