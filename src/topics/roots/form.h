// The root-finding form: the topic's state for one visit, the drawing of the form, the editing
// of its four fields, the check of the input, the action bar with its plot, and the method menu.
#pragma once

#include <string>

namespace topics::roots {

// What the user typed and what the check found; reset on every entry to the topic.
struct RootForm {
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

extern RootForm Form;

// The entry state: an empty formula, the numbers at 0, the form drawn with blank fields.
void EnterRootForm();
// Clears the screen and draws the frame, the title, the labels and the field brackets.
void DrawRootForm();
// The formula and the three number texts at their fields in bg/fg.
void WriteFieldTexts(int bg, int fg);

// One pass over the fields until Enter in the precision field; false when the user quit.
bool EditRootForm();
// Evaluates F at both ends and shows the results on rows 14, 16 and 20; sets Valid, CanSolve.
void ValidateRootInput();

enum class ActionEnd { Quit, Corrections };
// Row 25: the keys the action loop accepts for the current Valid and CanSolve.
void DrawActionBar();
// The keys of the action bar until the user quits or goes back to the fields.
ActionEnd RunActionLoop();
// Alt-P: F over [XLow, XHigh] on the graphics screen, sampled only when Plotted is false;
// returns in text mode after a key.
void PlotRootFunction();
// The "Find Root Using :" bar for the screening's verdict, until its "Exit" is chosen; every
// method chosen runs in graphics mode and the bar opens again on it.
void RunMethodMenu(bool fMonotone, bool slopeMonotone);

} // namespace topics::roots
