// The value panels the animations keep beside the plot: texts placed by graphics text cell
// (column and row from 0, top-left pixel (col × CharWidth, row × CharHeight)), and values
// that replace whatever stood in their strip.
#pragma once

#include <string_view>

#include "platform/colours.h"

namespace plot {

struct Cell {
    int col = 0;
    int row = 0;
};

struct PanelLabel {
    Cell at;
    std::string_view text;
};

// The colours of every panel: its title and labels, the formula, the values a step writes,
// and the method's title shown while F is sampled, before the panel is drawn.
constexpr int PanelLabelColour = platform::colours::Magenta;
constexpr int PanelFormulaColour = platform::colours::Yellow;
constexpr int PanelValueColour = platform::colours::Green;
constexpr int SamplingTitleColour = platform::colours::LightCyan;

// Text at the cell in the current colour, as much of it as fits left of the screen's edge.
void CellText(Cell at, std::string_view text);
// Clears the strip from one cell left of the value to the right edge (the whole screen is the
// viewport afterwards), then writes text in the value colour.
void CellValue(Cell at, std::string_view text);

} // namespace plot
