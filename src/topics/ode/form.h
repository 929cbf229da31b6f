// The differential-equation form: its input state, layout, conversions and check.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topics::ode {

constexpr int FieldCount = 5; // F'(X,Y), X-Low, X-High, Y0, # Intervals
constexpr int MaxIntervals = 999;

// The form's texts as typed and the values converted from them, for one visit of the topic.
// F'(X,Y) itself lives in expr::FormulaText.
struct OdeInput {
    std::string xLowText = "0";
    std::string xHighText = "0";
    std::string y0Text = "0";
    std::string intervalsText = "1";
    float xLow = 0;
    float xHigh = 0;
    float y0 = 0;
    int intervals = 1;
};

// Where a field sits and what it accepts.
struct FieldPlace {
    int col;
    int row;
    int length;
    int messageCol; // where a conversion error goes
    int messageRow;
};
const FieldPlace& PlaceOf(int field); // field 1..FieldCount

// Clears the screen and draws the frame, title, labels and brackets.
void DrawForm();
// The field texts on entry: the blank formula, "0" in the three reals and in the intervals.
void WriteEntryTexts();
// The field texts as they stand, black on light grey, each filling its field.
void WriteFieldTexts(const OdeInput& input);
// Row 25 of the passed form: Esc Exit, Alt-H Help, Alt-C Corrections, Alt-D Solve.
void DrawActionBar();

// A real field's text as a single; nullopt when it is no number or lies beyond the single
// range.
std::optional<float> RealFieldValue(std::string_view text);

// The field to edit after leaving field with an arrow key (extExit, key) or with Enter
// (extExit false); 0 when Enter left the last field and the editing is over.
int FieldAfter(int field, bool extExit, int key);

// The check of the whole input: F' at (X-Low, Y0), X-Low < X-High, at least one interval.
// Writes its results and messages on the form; true when the input passed.
bool ValidateDifferential(const OdeInput& input);

} // namespace topics::ode
