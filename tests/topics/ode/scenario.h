// Visits of the differential-equation topic through the real program, and readers for what
// its screens show.
#pragma once

#include <sstream>
#include <string>

#include "support/headless_run.h"

namespace ode_scenario {

// Enters the topic from the main menu, types keys, then breaks off the program: the run ends
// right after the last key wherever the program is.
inline testing_support::HeadlessRun Visit(const std::string& keys) {
    return testing_support::RunHeadless("<Down> <Down> <Enter> " + keys + " <Ctrl-Break>");
}

// The keys filling the whole form and passing it with Enter in the intervals field.
inline std::string Input(const std::string& formula, const std::string& xLow,
                         const std::string& xHigh, const std::string& y0,
                         const std::string& intervals) {
    return "\"" + formula + "\" <Enter> \"" + xLow + "\" <Enter> \"" + xHigh + "\" <Enter> \"" +
           y0 + "\" <Enter> \"" + intervals + "\" <Enter>";
}

// count cells of a text-mode dump from (col, row), one byte per cell.
inline std::string CellsAt(const std::string& dump, int col, int row, int count) {
    return testing_support::DumpCellRow(dump, row).substr(static_cast<std::size_t>(col - 1),
                                                          static_cast<std::size_t>(count));
}

// A field's text: its cells with the trailing blanks removed.
inline std::string FieldAt(const std::string& dump, int col, int row, int length) {
    std::string cells = CellsAt(dump, col, row, length);
    cells.erase(cells.find_last_not_of(' ') + 1);
    return cells;
}

// The text of row from col to the end, trailing blanks removed.
inline std::string RowFrom(const std::string& dump, int col, int row) {
    const std::string cells = testing_support::DumpCellRow(dump, row);
    const std::size_t end = cells.find_last_not_of(' ');
    if (end == std::string::npos || end + 1 < static_cast<std::size_t>(col)) {
        return {};
    }
    return cells.substr(static_cast<std::size_t>(col - 1), end + 2 - static_cast<std::size_t>(col));
}

struct Item {
    bool found = false;
    int colour = -1;
    std::string text;
};

// The graphics text item written at text cell (col, row) of the graphics screen (8 x 19 pixel
// cells), as a graphics dump lists it.
inline Item ItemAt(const std::string& dump, int col, int row) {
    const std::string where = std::to_string(col * 8) + " " + std::to_string(row * 19) + " ";
    std::istringstream lines(dump);
    std::string line;
    Item item;
    while (std::getline(lines, line)) {
        if (line.rfind(where, 0) != 0) {
            continue;
        }
        std::istringstream fields(line.substr(where.size()));
        fields >> item.colour;
        const std::size_t open = line.find('"');
        item.text = line.substr(open + 1, line.size() - open - 2);
        item.found = true;
    }
    return item;
}

inline bool IsGraphics(const std::string& dump) { return dump.rfind("mode: graphics\n", 0) == 0; }

} // namespace ode_scenario
