// The frame the four root-finding methods share: the graphics screen with F sampled when
// needed, the plot and the value panel, one paced step at a time, "Root found at" and the
// end prompt. Panel positions are graphics text cells (column, row from 0).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "plot/panel.h"
#include "toolkit/pacing.h"

namespace topics::roots {

using platform::LineStyle;
using plot::PanelLabel;
using plot::ValueCell;
using toolkit::Cell;

// What differs between the methods' screens; the formula (56, 2) and the precision (56, 4)
// are common to all four.
struct MethodLayout {
    std::string_view title;
    Cell titleAt;    // on the panel
    int samplingRow; // of the title while F is sampled; the formula goes 3 rows lower
    std::span<const PanelLabel> labels;
    std::span<const ValueCell> values; // in the order the method's step gives them
    Cell iterationAt;
    Cell speedAt;
};

// The state of one method run.
struct MethodRun {
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
    int counter = 0;
    bool going = true;
    // The first point of the run at which F was not a finite number, and its value there.
    bool sawNonNumber = false;
    float nonNumberX = 0;
    float nonNumberF = 0;
};

// F(x) with Y = 0, noting in run the first x at which F is not a finite number. On an error
// shows its message with " at X =" and x at column 1 of the given text row (no erasing, with
// the beep) and returns false.
bool EvaluateAt(MethodRun& run, float x, float& fx, int messageRow = 25);

// Switches to graphics, samples F unless Plotted, then draws the plot frame, the panel and
// the curve. False when the sampling failed (it has shown its own message).
bool OpenMethodScreen(const MethodLayout& layout, float xLow, float xHigh, float precision,
                      const MethodRun& run);
// The opening of a method that starts from the two ends: F at xLow and xHigh (EvaluateAt),
// then OpenMethodScreen. False when either failed.
bool OpenMethod(const MethodLayout& layout, float xLow, float xHigh, float precision,
                MethodRun& run, float& fLow, float& fHigh);

// After a step: its values in the cells of layout.values, then the iteration count and the
// speed.
void ShowStep(const MethodLayout& layout, std::initializer_list<float> values,
              const MethodRun& run);

// The point (x, fx) marked on the curve, then the dashed drop to it from the axis.
void MarkDrop(float x, float fx);

// The pause after a step; true when the user aborted.
bool PauseAborted(MethodRun& run);

// The closing line of a run that ended by its own test: "Root found at" and the estimate with
// the given decimals in a field of 12, or, when the estimate or the value the test looked at
// is not a finite number, "No root:" and why, in the same place and colours.
void ShowRootFound(const MethodRun& run, float estimate, int decimals, float tested);
// The end prompt on the whole screen, a key, then text mode; hands back the estimate.
float EndMethod(float estimate);

} // namespace topics::roots
