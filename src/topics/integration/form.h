// The integration form on the text screen: its state for one visit, its drawing, the editing
// of its four fields and the check of what was typed.
#pragma once

#include <string>

namespace topics::integration {

// The form's texts and their converted values; reset on every entry to the topic.
struct IntegrationInput {
    std::string lowerText;
    std::string upperText;
    std::string intervalsText;
    float lower = 0;
    float upper = 0;
    int intervals = 0;
};

extern IntegrationInput Input;

void ResetIntegrationInput();

// Clears the screen, draws the frame, the title, the labels and the field brackets.
void DrawIntegrationForm();
// The four field texts at their places in bg/fg.
void WriteFieldTexts(int bg, int fg);
// The fields as they stand on entry: the formula, "0" in the limits and in the intervals.
void WriteInitialFields();

// The edit step of a form pass, from field 1 until Enter in the last field; false when the
// user quit with Esc and Y.
bool EditIntegrationForm();
// Evaluates F at both limits and checks the count and the limits, leaving the messages on the
// screen; true when the input can be integrated.
bool ValidateIntegration();

// The action bar, and before it the notice for an odd count.
void DrawSimpsonNotice();
void DrawActionBar();

} // namespace topics::integration
