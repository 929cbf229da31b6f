// Helpers for driving the integration topic through the real program: the key script that
// fills the form, and the graphics text items of a dump.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace integration_tests {

struct GraphicsItem {
    int x = 0;
    int y = 0;
    int colour = 0;
    std::string font;
    std::string text;
};

std::vector<GraphicsItem> GraphicsItems(const std::string& dump);
// The item whose top-left pixel is graphics text cell (col, row) of the 8 x 19 grid.
std::optional<GraphicsItem> ItemAtCell(const std::string& dump, int col, int row);
// The text of that item, "" when there is none.
std::string TextAtCell(const std::string& dump, int col, int row);
// The first item whose text contains part.
std::optional<GraphicsItem> FindItem(const std::string& dump, const std::string& part);

// Keys that enter the topic from the main menu and fill the four fields, each ended with
// Enter; an empty text leaves its field untouched.
std::string FillForm(const std::string& formula, const std::string& lower, const std::string& upper,
                     const std::string& intervals);
// The script typing of text: "text" with quotes and backslashes escaped.
std::string Typed(const std::string& text);

// Text of row (1-based) of a text dump from col, count cells long.
std::string TextAt(const std::string& dump, int col, int row, int count);

} // namespace integration_tests
