// The integration form on the text screen: the input state of one visit, the drawing of the
// form, the pass over its four fields and the check of what was typed.
#pragma once

#include <string>

namespace topics::integration {

// The form's texts and their converted values, for one visit of the topic. F(x) itself lives
// in expr::FormulaText.
struct IntegrationInput {
    std::string LowerText = "0";
    std::string UpperText = "0";
    std::string IntervalsText = "1";
    float Lower = 0;
    float Upper = 0;
    int Intervals = 0; // set by the first conversion of IntervalsText
};

// Clears the screen, draws the frame, the title, the labels and the field brackets.
void DrawIntegrationForm();
// The fields as they stand on entry: the formula, "0" in the limits and in the intervals,
// white on green.
void WriteEntryTexts(IntegrationInput& input);
// The four field texts at their places in bg/fg.
void WriteFieldTexts(IntegrationInput& input, int bg, int fg);

// The edit step of a form pass, from field 1 until Enter in the last field; false when the
// user quit with Esc and Y.
bool EditIntegrationForm(IntegrationInput& input);
// Evaluates F at both limits and checks the count and the limits, leaving the messages on the
// screen; true when the input can be integrated.
bool ValidateIntegration(const IntegrationInput& input);

} // namespace topics::integration
