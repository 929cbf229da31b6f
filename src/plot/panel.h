// The value panels the animations keep beside the plot: labels placed by graphics text cell,
// the colours of their roles, and values that replace whatever stood in their strip.
#pragma once

#include <span>
#include <string_view>

#include "platform/colours.h"
#include "toolkit/cell_text.h"

namespace plot {

struct PanelLabel {
    toolkit::Cell at;
    std::string_view text;
};

// The colours of every panel: its title and labels, the formula, the values a step writes,
// and the method's title shown while F is sampled, before the panel is drawn.
constexpr int PanelLabelColour = platform::colours::Magenta;
constexpr int PanelFormulaColour = platform::colours::Yellow;
constexpr int PanelValueColour = platform::colours::Green;
constexpr int SamplingTitleColour = platform::colours::LightCyan;

// A value a panel shows after each step: scientific form in width characters.
struct ValueCell {
    toolkit::Cell at;
    int width;
};

// The pause after an animation step beside the panel (toolkit::StepPause): its prompt under
// the panel at (62, 24), the abort question at (1, 25). True when the user aborted.
bool PanelStepPause(int& speed, bool& abort);

// Each label that has a text, in the label colour.
void DrawPanelLabels(std::span<const PanelLabel> labels);

// Clears the strip from one cell left of the value to the right edge (the whole screen is the
// viewport afterwards), then writes text in the value colour.
void CellValue(toolkit::Cell at, std::string_view text);
// CellValue of value in scientific form in the cell's width.
void CellReal(const ValueCell& cell, float value);

} // namespace plot
