// Display memory of the virtual PC: the 80 x 25 text screen with its cursor, the 640 x 480
// graphics screen of colour numbers, the current mode, and the graphics text items that
// the headless dumps list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

constexpr int TextCols = 80;
constexpr int TextRows = 25;
constexpr int GraphWidth = 640;
constexpr int GraphHeight = 480;
constexpr int MaxTextItems = 512;

enum class Mode { Text, Graphics };

struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

enum class TextFont { Default, Triplex, Gothic, Bios };

// What one text output call wrote on the graphics screen; gone once anything clears or
// fills over its box.
struct TextItem {
    bool visible = false;
    int x = 0, y = 0;           // top-left pixel
    int right = 0, bottom = 0;  // inclusive box
    int colour = 0;
    TextFont font = TextFont::Default;
    int size = 1;
    std::uint32_t order = 0;    // creation order, to keep the newest when the table is full
    std::string text;
};

struct Display {
    Mode mode = Mode::Text;

    std::array<std::array<TextCell, TextCols>, TextRows> text{};
    int cursorCol = 0, cursorRow = 0;       // 0-based hardware cursor of page 0
    int cursorStart = 6, cursorEnd = 7;     // scan lines; start > end or bit 5 hides it
    bool cursorHidden = false;

    std::array<std::array<std::uint8_t, GraphWidth>, GraphHeight> pixels{};
    int backColour = 0;                     // colour shown for pixel value 0

    std::array<TextItem, MaxTextItems> items{};
    std::uint32_t nextItemOrder = 0;

    std::uint64_t version = 0;              // bumped on every change, for frontends
};

// Removes the graphics text items whose box meets the rectangle (inclusive, screen pixels).
void HideTextItems(Display& display, int left, int top, int right, int bottom);
// Records a graphics text item (the oldest is dropped when the table is full).
void AddTextItem(Display& display, const TextItem& item);
void ClearTextItems(Display& display);

} // namespace platform
