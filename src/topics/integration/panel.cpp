// The three rules' panel layouts as tables, and the drawing of a panel: its labels, the
// sampling title, and the values each step writes.
#include "topics/integration/panel.h"

#include <string>

#include "expr/expr.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace topics::integration {

namespace {
// One drawing routine and one step routine serve all three rules, each of which supplies its
// positions as a constant layout. The panel is drawn once while a rule opens, and then the values
// are rewritten after every completed step. Formula and interval width have the same place in each
// rule, so their cells stand here and not in the layouts. Labels and value cells are separate
// entries tied only by their columns, so moving a label means moving its value too.
constexpr Cell FormulaAt = {56, 2};
constexpr Cell StepWidthLabelAt = {56, 4};
// "H: " takes three cells from column 56, so the value starts at 59.
constexpr ValueCell StepWidthAt = {{59, 4}, 16};
constexpr std::string_view SpeedLabel = "Current Speed: ";
} // namespace

// Value columns follow from label lengths: "At Interval: " is 13 characters from column 56, so
// currentAt is column 69, right on the label's 0, which the first step replaces. The points are
// the midpoint and F there, in the order the rule's step passes them. This is the one layout with
// a fixed prompt row.
const RuleLayout MidpointLayout = {
    .title = "MIDPOINT",
    .titleAt = {62, 1},
    .samplingTitleAt = {32, 9},
    .samplingFormulaAt = {32, 11},
    .labels = {{{56, 6}, "# Intervals: "},
               {{56, 7}, "At Interval: 0"},
               {{56, 9}, "Mid: "},
               {{56, 10}, "FMid: "},
               {{56, 13}, "Interval Area: "},
               {{56, 15}, "Total Area: "},
               {{56, 18}, "Increase Speed +"},
               {{56, 19}, "Decrease Speed -"},
               {{60, 23}, "Abort Esc"}},
    .intervalsAt = {69, 6},
    .speedLabelAt = {56, 20},
    .speedAt = {71, 20},
    .currentAt = {69, 7},
    .points = {{{62, 9}, 13}, {{62, 10}, 13}},
    .pointCount = 2,
    .areaAt = {{60, 14}, 17},
    .totalAt = {{60, 16}, 17},
    .promptAt = {20, 24},
};

// The four points are x0, F(x0), x1 and F(x1), matching the array built in the rule's step;
// swapping two cells would show values beside the wrong labels. BottomRow is no real row: the
// rule's end replaces it with a row computed from the screen and character heights, so it must not
// be used for drawing directly.
const RuleLayout TrapezoidalLayout = {
    .title = "TRAPEZOIDAL",
    .titleAt = {56, 1},
    .samplingTitleAt = {32, 10},
    .samplingFormulaAt = {32, 12},
    .labels = {{{56, 6}, "# Intervals: "},
               {{56, 7}, "At Interval: "},
               {{56, 9}, "X0 :"},
               {{56, 10}, "FX0:"},
               {{56, 11}, "X1 :"},
               {{56, 12}, "FX1:"},
               {{56, 14}, "Interval Area:"},
               {{56, 16}, "Total Area:"},
               {{56, 20}, "Increase Speed +"},
               {{56, 21}, "Decrease Speed -"},
               {{60, 24}, "Abort Esc"}},
    .intervalsAt = {69, 6},
    .speedLabelAt = {56, 22},
    .speedAt = {71, 22},
    .currentAt = {69, 7},
    .points = {{{61, 9}, 14}, {{61, 10}, 14}, {{61, 11}, 14}, {{61, 12}, 14}},
    .pointCount = 4,
    .areaAt = {{60, 15}, 17},
    .totalAt = {{60, 17}, 17},
    .promptAt = {15, BottomRow},
};

// Simpson's panel sits one row higher than the trapezoidal one and has a third point; the
// speed keys are where the trapezoidal rule has them.
const RuleLayout SimpsonLayout = {
    .title = "SIMPSON",
    .titleAt = {64, 1},
    .samplingTitleAt = {32, 8},
    .samplingFormulaAt = {32, 11},
    .labels = {{{56, 5}, "# Intervals: "},
               {{56, 6}, "At Interval: 0"},
               {{56, 8}, "X0 :"},
               {{56, 9}, "FX0:"},
               {{56, 10}, "X1 :"},
               {{56, 11}, "FX1:"},
               {{56, 12}, "X2 :"},
               {{56, 13}, "FX2:"},
               {{56, 15}, "Interval Area:"},
               {{56, 17}, "Total Area:"},
               {{56, 20}, "Increase Speed +"},
               {{56, 21}, "Decrease Speed -"},
               {{60, 24}, "Abort Esc"}},
    .intervalsAt = {69, 5},
    .speedLabelAt = {56, 22},
    .speedAt = {71, 22},
    .currentAt = {69, 6},
    .points = {{{61, 8}, 14},
               {{61, 9}, 14},
               {{61, 10}, 14},
               {{61, 11}, 14},
               {{61, 12}, 14},
               {{61, 13}, 14}},
    .pointCount = 6,
    .areaAt = {{59, 16}, 17},
    .totalAt = {{59, 18}, 17},
    .promptAt = {15, BottomRow},
};

// Runs as the callback of the plot's opening, before any step, so interval, points and areas have
// no values yet. The count, h and formula written here stay for the whole run, while the speed is
// rewritten by each step.
void DrawRulePanel(const RuleLayout& layout, float h, int n, int speed) {
    constexpr int colour = plot::PanelLabelColour;
    toolkit::CellText(layout.titleAt, colour, layout.title);
    plot::DrawPanelLabels(layout.labels);
    toolkit::CellText(StepWidthLabelAt, colour, "H: ");
    toolkit::CellText(StepWidthAt.at, colour, toolkit::FormatReal(h, StepWidthAt.width, -1));
    toolkit::CellText(layout.intervalsAt, colour, toolkit::FormatInt(n, 0));
    toolkit::CellText(layout.speedLabelAt, colour, SpeedLabel);
    toolkit::CellText(layout.speedAt, colour, toolkit::FormatInt(speed, 0));
    toolkit::CellText(FormulaAt, plot::PanelFormulaColour, expr::FormulaText);
}

// Called once a step's area is in the sum and its strip is drawn, so sum already includes area.
// The interval is the last one covered: Simpson's rule passes 2, 4, 6 for three steps.
void WriteStepValues(const RuleLayout& layout, int interval, const float* points, float area,
                     float sum, int speed) {
    plot::CellValue(layout.currentAt, toolkit::FormatInt(interval, 0));
    // The length of points is not known here; an array shorter than pointCount would be read past
    // its end.
    for (int i = 0; i < layout.pointCount; ++i) {
        plot::CellReal(layout.points[i], points[i]);
    }
    plot::CellReal(layout.areaAt, area);
    plot::CellReal(layout.totalAt, sum);
    // The whole speed line: the step-mode prompt, console text on the bottom rows, covers
    // the upper half of the mid-point rule's speed line and is cleared with it.
    toolkit::ClearGraphRows(layout.speedLabelAt.col * toolkit::CharWidth,
                            layout.speedLabelAt.row * toolkit::CharHeight);
    // The clearing took the label along with the number, so both are written again. The speed is
    // the one held after the step's pause, which receives it together with the abort flag.
    toolkit::CellText(layout.speedLabelAt, plot::PanelLabelColour, SpeedLabel);
    toolkit::CellText(layout.speedAt, plot::PanelValueColour, toolkit::FormatInt(speed, 0));
}

} // namespace topics::integration
