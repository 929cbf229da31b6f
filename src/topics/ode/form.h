// The differential-equation form: the input state of one visit, the drawing of the form, the
// pass over its five fields and the check of the input.
#pragma once

#include <string>

namespace topics::ode {

// The form's texts as typed and the values converted from them, for one visit of the topic.
// F'(X,Y) itself lives in expr::FormulaText.
struct OdeInput {
    std::string XLowText = "0";
    std::string XHighText = "0";
    std::string Y0Text = "0";
    std::string IntervalsText = "1";
    float XLow = 0;
    float XHigh = 0;
    float Y0 = 0;
    int Intervals = 1;
};

// Clears the screen and draws the frame, title, labels and brackets.
void DrawDifferentialForm();
// The field texts on entry: the blank formula, "0" in the three reals and in the intervals.
void WriteEntryTexts(OdeInput& input);
// The field texts as they stand, black on light grey, each filling its field.
void WriteFieldTexts(OdeInput& input);

// One pass over the fields from F'(X,Y) until Enter in the intervals field; false when the
// user quit.
bool EditDifferentialForm(OdeInput& input);
// The check of the whole input: F' at (X-Low, Y0), X-Low < X-High, at least one interval.
// Writes its results and messages on the form; true when the input passed.
bool ValidateDifferential(const OdeInput& input);

} // namespace topics::ode
