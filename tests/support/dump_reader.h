// Reads a screen as the headless host dumps it (a run's NAME.txt, or VirtualPc::Dump): the text
// screen's rows, cells and attributes, and the text items of the graphics screen. Columns and
// rows of the text screen count from 1, as the program writes them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

bool IsTextDump(const std::string& dump);
bool IsGraphicsDump(const std::string& dump);

// Row of the text section as it shows, in UTF-8 ("" when absent).
std::string DumpTextRow(const std::string& dump, int row);
// The same row one byte per cell: characters outside ASCII become '?'.
std::string DumpCellRow(const std::string& dump, int row);
// Row of the attribute section: two hex digits per cell.
std::string DumpAttrRow(const std::string& dump, int row);
// Attribute byte of cell (col, row); -1 when absent.
int DumpAttr(const std::string& dump, int col, int row);

// count cells of row from col, one byte per cell as DumpCellRow gives them.
std::string CellsAt(const std::string& dump, int col, int row, int count);
// The same cells as they show, in UTF-8: frame lines, blocks and arrows as themselves.
std::string GlyphsAt(const std::string& dump, int col, int row, int count);
// The text of a field length cells long: its cells without the trailing blanks.
std::string FieldAt(const std::string& dump, int col, int row, int length);
// Row from col to its last non-blank cell ("" when it is blank from col on).
std::string RowFrom(const std::string& dump, int col, int row);

// One text item of the graphics screen, as a dump lists it: x y colour font size "text".
struct GraphicsItem {
    int x = 0;
    int y = 0;
    int colour = 0;
    std::string font;
    int size = 1;
    std::string text;
    bool operator==(const GraphicsItem&) const = default;
};
std::ostream& operator<<(std::ostream& os, const GraphicsItem& item);

// The visible items in the dump's order (top to bottom, left to right, then as written).
std::vector<GraphicsItem> GraphicsItems(const std::string& dump);
// The text of an item found below, "" for none.
std::string TextOf(const std::optional<GraphicsItem>& item);
// The item written last with its top-left pixel at (x, y).
std::optional<GraphicsItem> ItemAt(const std::string& dump, int x, int y);
// The item in a graphics font written last at cell (col, row) of the 80 x 25 grid of graphics
// text (8 x 19 pixels, counted from 0 as the panels place their texts).
std::optional<GraphicsItem> ItemAtCell(const std::string& dump, int col, int row);
// Its text ("" when there is none) and colour (-1).
std::string TextAtCell(const std::string& dump, int col, int row);
int ColourAtCell(const std::string& dump, int col, int row);
// The console text written last at text cell (col, row) of the graphics screen (8 x 16
// pixels, counted from 1).
std::optional<GraphicsItem> ItemAtConsoleCell(const std::string& dump, int col, int row);
// The first item whose text starts with start.
std::optional<GraphicsItem> FindItem(const std::string& dump, std::string_view start);

} // namespace testing_support
