// Display memory of the virtual PC: the 80 x 25 text screen with its cursor, the 640 x 480
// graphics screen of colour numbers, the current mode, and the graphics text items that
// the headless dumps list, with the glyph pixels each of them still shows.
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
// A kept rectangle holds at most one row of 80 BIOS cells of 8 x 16 pixels.
constexpr int MaxKeptPixels = TextCols * 8 * 16;
constexpr int MaxKeptRects = 4;

enum class Mode { Text, Graphics };

struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

enum class TextFont { Default, Triplex, Gothic, Bios };

// What one text output call wrote on the graphics screen. It is seen while some pixel still
// shows one of its glyphs: clears, fills and BIOS cells erase the pixels they cover, and a
// later text takes over the pixels it inks.
struct TextItem {
    bool visible = false;      // some of its glyph pixels show
    int x = 0, y = 0;          // top-left pixel
    int right = 0, bottom = 0; // inclusive box, without trailing blanks
    int colour = 0;
    TextFont font = TextFont::Default;
    int size = 1;
    std::uint32_t order = 0; // creation order, to keep the newest when the table is full
    std::string text;
    int inkPixels = 0; // screen pixels that show its glyphs
    int keeps = 0;     // kept rectangles holding some of its pixels
    int inkLeft = 0, inkTop = 0, inkRight = -1, inkBottom = -1; // where it ever inked
};

// A rectangle of the graphics screen put aside to be restored: its pixels and whose glyph
// each of them showed.
struct KeptRect {
    std::uint32_t serial = 0; // 0: the slot is free
    int left = 0, top = 0, right = -1, bottom = -1;
    std::array<std::uint8_t, MaxKeptPixels> pixels{};
    std::array<std::uint16_t, MaxKeptPixels> ink{};
};

// The pixels of one screen row that show a glyph: how many, and a span that holds them all
// (empty, left > right, while there are none), so that erasing passes over rows and parts of
// rows without ink.
struct InkRow {
    int count = 0;
    int left = GraphWidth, right = -1;
};

struct Display {
    Mode mode = Mode::Text;

    std::array<std::array<TextCell, TextCols>, TextRows> text{};
    int cursorCol = 0, cursorRow = 0;   // 0-based hardware cursor of page 0
    int cursorStart = 6, cursorEnd = 7; // scan lines; start > end or bit 5 hides it
    bool cursorHidden = false;

    std::array<std::array<std::uint8_t, GraphWidth>, GraphHeight> pixels{};
    int backColour = 0; // colour shown for pixel value 0

    std::array<TextItem, MaxTextItems> items{};
    // The item (index + 1) whose glyph each pixel shows, 0 for none.
    std::array<std::array<std::uint16_t, GraphWidth>, GraphHeight> ink{};
    std::array<InkRow, GraphHeight> inkRows{};
    std::uint32_t nextItemOrder = 0;

    std::array<KeptRect, MaxKeptRects> kept{};
    std::uint32_t nextKeptSerial = 0;

    std::uint64_t version = 0; // bumped on every change, for frontends
    // Times the graphics screen was cleared whole (entering the graphics mode, clearing the
    // device): each leaves nothing of what was drawn before, pixels, ink or kept rectangles.
    std::uint32_t wholeClears = 0;
    // False while a replay runs the program through graphics that a later whole clear will
    // wipe: pixels and their ink are then left as they are (the text items are still counted).
    bool drawn = true;
};

// Pixels of the rectangle (inclusive screen pixels, clamped) no longer show any glyph.
void EraseInk(Display& display, int left, int top, int right, int bottom);
// Starts a text item with no pixels yet and returns its ink number for ClaimInk (the oldest
// item not kept is dropped when the table is full). An item that never claims a pixel is
// never listed, and its slot is free again.
int NewTextItem(Display& display, const TextItem& item);
// Pixel (x, y), on the screen, now shows a glyph of item ink.
void ClaimInk(Display& display, int x, int y, int ink);
// Pixels left..right of row y, on the screen, now show glyphs of item ink.
void ClaimInkRun(Display& display, int left, int right, int y, int ink);
// Drops every text item, and every kept rectangle with them.
void ClearTextItems(Display& display);

} // namespace platform
