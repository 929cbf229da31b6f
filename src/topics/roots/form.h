// The root-finding form: the input state of one visit, the drawing of the form, the pass over
// its four fields and the check of the input.
#pragma once

#include <string>

namespace topics::roots {

// What the user typed and what the check found, for one visit of the topic. F(x) itself lives
// in expr::FormulaText.
struct RootInput {
    std::string XLowText = "0";
    std::string XHighText = "0";
    std::string PrecisionText = "0";
    float XLow = 0;
    float XHigh = 0;
    float Precision = 0;
    float FLow = 0; // F(XLow) and F(XHigh), set by ValidateRootInput
    float FHigh = 0;
    bool Valid = true; // false when F fails at an end or XLow >= XHigh
    bool CanSolve = false;
};

// Clears the screen and draws the frame, the title, the labels and the field brackets.
void DrawRootForm();
// The fields as they stand on entry: 60 blanks for the formula, "0" in the three numbers,
// white on green.
void WriteEntryTexts(RootInput& input);
// The formula and the three number texts at their fields in bg/fg.
void WriteFieldTexts(RootInput& input, int bg, int fg);

// One pass over the fields until Enter in the precision field; false when the user quit.
bool EditRootForm(RootInput& input);
// Evaluates F at both ends and shows the results on rows 14, 16 and 20; sets Valid and
// CanSolve, and returns Valid: true when F can be plotted over the interval.
bool ValidateRootInput(RootInput& input);

} // namespace topics::roots
