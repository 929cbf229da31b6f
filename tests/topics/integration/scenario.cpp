#include "topics/integration/scenario.h"

#include <sstream>

#include "support/headless_run.h"

namespace integration_tests {

namespace {
constexpr int CellWidth = 8;
constexpr int CellHeight = 19;

// Reads `x y colour font size "text"`.
bool ParseItem(const std::string& line, GraphicsItem& item) {
    std::istringstream in(line);
    int size = 0;
    if (!(in >> item.x >> item.y >> item.colour >> item.font >> size)) {
        return false;
    }
    const std::size_t open = line.find('"');
    if (open == std::string::npos) {
        return false;
    }
    item.text.clear();
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            item.text += line[++i];
        } else if (line[i] == '"') {
            return true;
        } else {
            item.text += line[i];
        }
    }
    return false;
}
} // namespace

std::vector<GraphicsItem> GraphicsItems(const std::string& dump) {
    std::vector<GraphicsItem> items;
    const std::size_t start = dump.find("--- graphics text\n");
    if (start == std::string::npos) {
        return items;
    }
    std::istringstream lines(dump.substr(start + 18));
    std::string line;
    while (std::getline(lines, line)) {
        GraphicsItem item;
        if (ParseItem(line, item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::optional<GraphicsItem> ItemAtCell(const std::string& dump, int col, int row) {
    for (const GraphicsItem& item : GraphicsItems(dump)) {
        if (item.font != "bios" && item.x == col * CellWidth && item.y == row * CellHeight) {
            return item;
        }
    }
    return std::nullopt;
}

std::string TextAtCell(const std::string& dump, int col, int row) {
    const auto item = ItemAtCell(dump, col, row);
    return item ? item->text : std::string();
}

std::optional<GraphicsItem> FindItem(const std::string& dump, const std::string& part) {
    for (const GraphicsItem& item : GraphicsItems(dump)) {
        if (item.text.find(part) != std::string::npos) {
            return item;
        }
    }
    return std::nullopt;
}

std::string Typed(const std::string& text) {
    std::string typed = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            typed += '\\';
        }
        typed += c;
    }
    return typed + "\" ";
}

std::string FillForm(const std::string& formula, const std::string& lower, const std::string& upper,
                     const std::string& intervals) {
    std::string keys = "<Down> <Enter> ";
    for (const std::string* text : {&formula, &lower, &upper, &intervals}) {
        if (!text->empty()) {
            keys += Typed(*text);
        }
        keys += "<Enter> ";
    }
    return keys;
}

std::string TextAt(const std::string& dump, int col, int row, int count) {
    return testing_support::DumpCellRow(dump, row).substr(static_cast<std::size_t>(col - 1),
                                                          static_cast<std::size_t>(count));
}

} // namespace integration_tests
