// Visits of the series topic through the real program, and readers for what its screens show.
#pragma once

#include <string>

#include "support/headless_run.h"

namespace series_scenario {

// Enters the topic (item 6 of the main menu), types keys, then breaks off the program.
inline testing_support::HeadlessRun Visit(const std::string& keys) {
    return testing_support::RunHeadless("<Down> <Down> <Down> <Down> <Down> <Enter> " + keys +
                                        " <Ctrl-Break>");
}

// Items of the series menu.
constexpr int Ln = 1;
constexpr int Exp = 2;
constexpr int Sin = 3;
constexpr int Cos = 4;

// Chooses item of the series menu when the menu opens on its first item.
inline std::string Choose(int item) {
    std::string keys;
    for (int i = 1; i < item; ++i) {
        keys += "<Down> ";
    }
    return keys + "<Enter> ";
}

// Fills the form and passes it with Enter in the terms field.
inline std::string Input(const std::string& z, const std::string& terms) {
    return "\"" + z + "\" <Enter> \"" + terms + "\" <Enter> ";
}

// A whole calculation from the series menu: speed 9 from the second term on, and the screen
// NAME at its closing prompt.
inline std::string Calculation(int item, const std::string& z, const std::string& terms,
                               const std::string& name = "done") {
    return Choose(item) + Input(z, terms) + "<Alt-S> \"9\" wait 5000 screen " + name + " ";
}

// count cells of a text-mode dump from (col, row), one byte per cell ('?' outside ASCII).
inline std::string Cells(const std::string& dump, int col, int row, int count) {
    return testing_support::DumpCellRow(dump, row).substr(static_cast<std::size_t>(col - 1),
                                                          static_cast<std::size_t>(count));
}

// The text of row from col to its last non-blank cell before column endCol.
inline std::string RowFrom(const std::string& dump, int col, int row, int endCol = 81) {
    const std::string cells =
        testing_support::DumpCellRow(dump, row).substr(0, static_cast<std::size_t>(endCol - 1));
    const std::size_t end = cells.find_last_not_of(' ');
    if (end == std::string::npos || end + 1 < static_cast<std::size_t>(col)) {
        return {};
    }
    return cells.substr(static_cast<std::size_t>(col - 1), end + 2 - static_cast<std::size_t>(col));
}

// The same inside the table's frame, which ends at column 80.
inline std::string Inside(const std::string& dump, int col, int row) {
    return RowFrom(dump, col, row, 80);
}

// The rows from..to of a text dump, text and attributes, for comparing two screens.
inline std::string Rows(const std::string& dump, int from, int to) {
    std::string rows;
    for (int row = from; row <= to; ++row) {
        rows += testing_support::DumpTextRow(dump, row) + testing_support::DumpAttrRow(dump, row);
    }
    return rows;
}

// What rows from..to show: their cells, and the attribute of each, of which a blank keeps only
// its background (its foreground does not show).
inline std::string Shown(const std::string& dump, int from, int to) {
    std::string shown;
    for (int row = from; row <= to; ++row) {
        const std::string cells = testing_support::DumpCellRow(dump, row);
        std::string attrs = testing_support::DumpAttrRow(dump, row);
        for (std::size_t cell = 0; cell < cells.size() && 2 * cell + 1 < attrs.size(); ++cell) {
            if (cells[cell] == ' ') {
                attrs[2 * cell + 1] = '-';
            }
        }
        shown += testing_support::DumpTextRow(dump, row) + "\n" + attrs + "\n";
    }
    return shown;
}

} // namespace series_scenario
