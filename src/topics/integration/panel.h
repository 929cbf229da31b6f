// The value panel of each rule, right of the plot: where its labels stand and where each step
// writes its values, in graphics text cells.
#pragma once

#include <string_view>

#include "plot/panel.h"
#include "toolkit/cell_text.h"

namespace topics::integration {

using plot::PanelLabel;
using plot::ValueCell;
using toolkit::Cell;

constexpr int MaxPanelLabels = 13;
// A row that stands for the last whole text row of the graphics screen.
constexpr int BottomRow = -1;
constexpr int MaxStepPoints = 6; // x0, f0, x1, f1, x2, f2

struct RuleLayout {
    std::string_view title;
    Cell titleAt;
    Cell samplingTitleAt; // title and formula while the function is sampled
    Cell samplingFormulaAt;
    PanelLabel labels[MaxPanelLabels]; // unused entries have no text
    Cell intervalsAt;                  // n, after "# Intervals: "
    Cell speedLabelAt;                 // "Current Speed: "
    Cell speedAt;
    Cell currentAt; // the current interval
    ValueCell points[MaxStepPoints];
    int pointCount;
    ValueCell areaAt;
    ValueCell totalAt;
    Cell promptAt; // "Press any key to return..."
};

extern const RuleLayout MidpointLayout;
extern const RuleLayout TrapezoidalLayout;
extern const RuleLayout SimpsonLayout;

// Title, formula, labels, the interval width h, the count n and the speed.
void DrawRulePanel(const RuleLayout& layout, float h, int n, int speed);
// The values of one step in the value colour, each after clearing its strip; points holds
// layout.pointCount values in the order of layout.points.
void WriteStepValues(const RuleLayout& layout, int interval, const float* points, float area,
                     float sum, int speed);

} // namespace topics::integration
