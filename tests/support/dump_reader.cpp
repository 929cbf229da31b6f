// Reading a dump's sections by row: text and attribute rows, cells as glyphs, and the graphics
// text items parsed from their quoted lines.
#include "support/dump_reader.h"

#include <sstream>

#include "platform/display.h"

namespace testing_support {

namespace {
// Finds and decodes parts of a screen dump, which is one string holding headed sections. Text and
// attribute rows are found by counting lines after a header; cell, field and attribute readers
// then cut columns out of such a row. Graphics items are parsed from their quoted lines into a
// list that the item lookups search by position or opening text. No state is kept between calls,
// so each lookup scans the dump afresh, and absent data comes back as an empty string, -1 or an
// empty optional.
constexpr std::string_view TextHeader = "--- text\n";
constexpr std::string_view AttrHeader = "--- attributes\n";
constexpr std::string_view ItemsHeader = "--- graphics text\n";

// The graphics text grid of the 640 x 480 screen, and the console's cells on it.
constexpr int CellWidth = platform::GraphWidth / platform::TextCols;
// Integer division: 480 / 25 gives 19, so 25 rows cover 475 pixel lines and the last 5 belong to
// no cell.
constexpr int CellHeight = platform::GraphHeight / platform::TextRows;
constexpr int ConsoleCellWidth = 8;
constexpr int ConsoleCellHeight = 16;

// Line row (1-based) after header.
std::string Section(const std::string& dump, std::string_view header, int row) {
    // Only line breaks are counted, not the next section's header, so row has to lie within the
    // section. Row 1 is the line directly after the header and needs no skipping.
    std::size_t at = dump.find(header);
    if (at == std::string::npos || row < 1) {
        return {};
    }
    at += header.size();
    for (int i = 1; i < row; ++i) {
        at = dump.find('\n', at);
        if (at == std::string::npos) {
            return {};
        }
        ++at;
    }
    const std::size_t end = dump.find('\n', at);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::string WithoutTrailingBlanks(std::string text) {
    // For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// UTF-8 continuation bytes have the bit pattern 10xxxxxx; masking the top two bits tells them from
// ASCII and lead bytes.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reads `x y colour font size "text"`, the text with \" and \\ escaped.
bool ParseItem(const std::string& line, GraphicsItem& item) {
    // A false return can leave item partly filled, so the caller must discard it.
    std::istringstream in(line);
    if (!(in >> item.x >> item.y >> item.colour >> item.font >> item.size)) {
        return false;
    }
    const std::size_t open = line.find('"');
    if (open == std::string::npos) {
        return false;
    }
    item.text.clear();
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        // A backslash takes the next character literally, so an escaped quote does not end the
        // text. A backslash at the very end of the line has nothing to escape and is kept as it
        // is.
        if (line[i] == '\\' && i + 1 < line.size()) {
            item.text += line[++i];
        } else if (line[i] == '"') {
            return true;
        } else {
            item.text += line[i];
        }
    }
    // The line ended before a closing quote, so the item is incomplete.
    return false;
}

template <typename Match>
std::optional<GraphicsItem> LastItem(const std::string& dump, Match match) {
    // Items at one position are listed in the order written, so overwriting the earlier match
    // leaves the newest.
    std::optional<GraphicsItem> found;
    for (const GraphicsItem& item : GraphicsItems(dump)) {
        if (match(item)) {
            found = item;
        }
    }
    return found;
}
} // namespace

bool IsTextDump(const std::string& dump) { return dump.rfind("mode: text\n", 0) == 0; }

bool IsGraphicsDump(const std::string& dump) { return dump.rfind("mode: graphics\n", 0) == 0; }

std::string DumpTextRow(const std::string& dump, int row) { return Section(dump, TextHeader, row); }

std::string DumpCellRow(const std::string& dump, int row) {
    std::string cells;
    // The byte must be unsigned: where char is signed, bytes from 0x80 up would be negative and
    // pass as ASCII.
    for (unsigned char c : DumpTextRow(dump, row)) {
        if (c < 0x80) {
            cells += static_cast<char>(c);
        } else if (c >= 0xC0) {
            // Only the lead byte adds a '?', and continuation bytes add nothing, so a three-byte
            // frame character still fills one cell and later columns stay aligned.
            cells += '?';
        }
    }
    return cells;
}

std::string DumpAttrRow(const std::string& dump, int row) { return Section(dump, AttrHeader, row); }

int DumpAttr(const std::string& dump, int col, int row) {
    const std::string line = DumpAttrRow(dump, row);
    // Cell col ends at character col * 2: column 3 needs 6 characters and reads the two at offset
    // 4.
    if (col < 1 || static_cast<int>(line.size()) < col * 2) {
        return -1;
    }
    return std::stoi(line.substr(static_cast<std::size_t>(col - 1) * 2, 2), nullptr, 16);
}

std::string CellsAt(const std::string& dump, int col, int row, int count) {
    const std::string cells = DumpCellRow(dump, row);
    // substr throws when the start lies beyond the end, hence the guard; a count running past the
    // end is simply cut short.
    if (col < 1 || static_cast<std::size_t>(col - 1) > cells.size()) {
        return {};
    }
    return cells.substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(count));
}

std::string GlyphsAt(const std::string& dump, int col, int row, int count) {
    const std::string line = DumpTextRow(dump, row);
    std::string glyphs;
    int cell = 0;
    for (const char c : line) {
        // The cell number rises only at the first byte of a character, so its continuation bytes
        // share that number and are copied or skipped with it.
        if (!IsContinuationByte(c)) {
            ++cell;
        }
        if (cell >= col && cell < col + count) {
            glyphs += c;
        }
    }
    return glyphs;
}

std::string FieldAt(const std::string& dump, int col, int row, int length) {
    return WithoutTrailingBlanks(CellsAt(dump, col, row, length));
}

std::string RowFrom(const std::string& dump, int col, int row) {
    // A full row's width is at least what remains from col, and the cut at the row's end does the
    // rest.
    return WithoutTrailingBlanks(CellsAt(dump, col, row, platform::TextCols));
}

std::ostream& operator<<(std::ostream& os, const GraphicsItem& item) {
    return os << item.x << " " << item.y << " " << item.colour << " " << item.font << " "
              << item.size << " \"" << item.text << "\"";
}

std::vector<GraphicsItem> GraphicsItems(const std::string& dump) {
    std::vector<GraphicsItem> items;
    const std::size_t start = dump.find(ItemsHeader);
    if (start == std::string::npos) {
        return items;
    }
    std::istringstream lines(dump.substr(start + ItemsHeader.size()));
    std::string line;
    while (std::getline(lines, line)) {
        // A new item for each line keeps values from a failed parse out of the next one.
        GraphicsItem item;
        if (ParseItem(line, item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::string TextOf(const std::optional<GraphicsItem>& item) {
    return item ? item->text : std::string();
}

std::optional<GraphicsItem> ItemAt(const std::string& dump, int x, int y) {
    return LastItem(dump, [&](const GraphicsItem& item) { return item.x == x && item.y == y; });
}

std::optional<GraphicsItem> ItemAtCell(const std::string& dump, int col, int row) {
    return LastItem(dump, [&](const GraphicsItem& item) {
        // Cells count from 0 here, so cell (2, 3) is pixel (16, 57). Console text is excluded
        // because it lies on a different grid.
        return item.font != "bios" && item.x == col * CellWidth && item.y == row * CellHeight;
    });
}

std::string TextAtCell(const std::string& dump, int col, int row) {
    return TextOf(ItemAtCell(dump, col, row));
}

int ColourAtCell(const std::string& dump, int col, int row) {
    const std::optional<GraphicsItem> item = ItemAtCell(dump, col, row);
    return item ? item->colour : -1;
}

std::optional<GraphicsItem> ItemAtConsoleCell(const std::string& dump, int col, int row) {
    return LastItem(dump, [&](const GraphicsItem& item) {
        // Cells count from 1 here, so cell (3, 2) is pixel (16, 16).
        return item.font == "bios" && item.x == (col - 1) * ConsoleCellWidth &&
               item.y == (row - 1) * ConsoleCellHeight;
    });
}

std::optional<GraphicsItem> FindItem(const std::string& dump, std::string_view start) {
    for (const GraphicsItem& item : GraphicsItems(dump)) {
        // rfind limited to position 0 is a prefix test, and an empty start matches the first item.
        if (item.text.rfind(start, 0) == 0) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace testing_support
