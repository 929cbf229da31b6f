// What the four function screens share: their input for one visit, the header and key lines,
// the two-field form, the table frame of a calculation and the pacing of its terms.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/pacing.h"

namespace topics::series {

// SeriesKind: which explanation page a screen shows.
constexpr int LnKind = 1;
constexpr int ExpKind = 2;
constexpr int SinKind = 3;
constexpr int CosKind = 4;

constexpr int ArgumentLength = 12;
constexpr int TermsLength = 3;

// The form's texts and values; they start afresh each time a function is chosen.
struct SeriesInput {
    std::string argumentText = "1";
    float argument = 1;
    std::string termsText = "1";
    int termCount = 1;
};

// One function screen: its title, whether its action loop redraws the header on every pass
// (wiping the last calculation), its argument check (which shows its own message on row 9
// and returns false when it refuses), and its calculation (reduction, display, terms).
struct FunctionScreen {
    int kind;
    std::string_view title;
    bool redrawEveryPass;
    bool (*checkArgument)(float z);
    void (*calculate)(float z, int termCount);
};

// The common procedure: header, form, checks, and the action loop with its calculations.
void RunFunctionScreen(const FunctionScreen& screen);

// Clears the screen: the title in its solid frame, the labels and brackets of the two fields.
void DrawSeriesHeader(std::string_view title);
void ShowInputKeys();
void ShowActionKeys();
// The explanation page of a SeriesKind; the screen is cleared afterwards.
void ShowExplanation(int kind);

// The two-field form over input; false when the user confirmed leaving it.
bool EditSeriesInput(int kind, SeriesInput& input);

// Rows 9 to 25 of a calculation: the frame, the heading line on row 17, the "Library's :"
// label on row 22 and the speed keys on row 25.
void DrawSeriesTable();
// The speed digit on row 25.
void WriteSpeed(int speed);
// The pause after a term; abort when the user stopped the calculation.
void PauseAfterTerm(int& speed, bool& abort);
// After the last term: the return prompt on row 25 and one key.
void FinishCalculation();

// Adds and shows terms 1..termCount with addAndShow(), each followed by the speed digit and
// the pause, until the last one or an abort; then the closing prompt unless aborted.
template <typename AddAndShow> void RunTerms(int termCount, AddAndShow addAndShow) {
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
    for (int i = 1; i <= termCount && !abort; ++i) {
        addAndShow();
        WriteSpeed(speed);
        PauseAfterTerm(speed, abort);
    }
    if (!abort) {
        FinishCalculation();
    }
}

// The lines of a calculation display, on black: labels in light magenta, values in white.
void WriteLabel(int col, int row, std::string_view text);
void WriteValue(int col, int row, std::string_view text);
// The yellow bracket under the series argument, dashes long between its corners, with the
// label "X" at xCol on it.
void MarkSeriesArgument(int col, int row, int dashes, int xCol);

// Values as the screens show them: the ten-digit scientific form of 18 characters, and the
// fixed form of width w with d decimals.
std::string Scientific18(float v);
std::string Fixed(float v, int width, int decimals);

} // namespace topics::series
