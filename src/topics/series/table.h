// What every calculation display shares: the table frame of rows 9 to 25, the writing of its
// labels and values, and the pacing of the terms.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/pacing.h"

namespace topics::series {

// Rows 9 to 25 of a calculation: the frame, the heading line on row 17, the "Library's :"
// label on row 22 and the speed keys on row 25.
void DrawSeriesTable();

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

// The speed digit on row 25.
void WriteSpeed(int speed);
// The pause after a term; true (and abort set) when the user stopped the calculation.
bool PauseAborted(int& speed, bool& abort);
// After the last term: the return prompt on row 25 and one key.
void FinishCalculation();

// The steps of a function's calculation: the reduction of its argument, the function's own
// lines above the terms, the recurrence that adds a term, and the display of the terms so far.
template <typename Reduction, typename Terms> struct SeriesSteps {
    Reduction (*reduce)(float z);
    void (*drawFrame)(float z, const Reduction& r);
    void (*add)(const Reduction& r, Terms& terms);
    void (*show)(const Reduction& r, const Terms& terms);
};

// The calculation for argument z: the reduction r, the table and the function's frame, then
// the terms 1..termCount, each added, shown, then the speed digit and the pause, until the
// last one or an abort; then the closing prompt unless aborted.
template <typename Reduction, typename Terms>
void RunSeries(const SeriesSteps<Reduction, Terms>& steps, float z, int termCount) {
    const Reduction r = steps.reduce(z);
    DrawSeriesTable();
    steps.drawFrame(z, r);
    Terms terms;
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
    for (int i = 1; i <= termCount; ++i) {
        steps.add(r, terms);
        steps.show(r, terms);
        WriteSpeed(speed);
        if (PauseAborted(speed, abort)) {
            break;
        }
    }
    if (!abort) {
        FinishCalculation();
    }
}

} // namespace topics::series
