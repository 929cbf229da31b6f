// A function screen's input: the state of one visit, the header and key line of its form,
// the pass over its two fields and the check of the input.
#pragma once

#include <string>
#include <string_view>

#include "topics/series/series.h"

namespace topics::series {

// The form's texts and values; they start afresh each time a function is chosen.
struct SeriesInput {
    std::string ArgumentText = "1";
    float Argument = 1;
    std::string TermsText = "1";
    int TermCount = 1;
};

// Clears the screen: the title in its solid frame, the labels and brackets of the two fields.
void DrawSeriesHeader(std::string_view title);
// The form's key line on row 25: Esc Exit, Alt-H Help, Enter, the arrows Other Field.
void ShowInputKeys();

// One pass over the argument and the terms, from the argument; Alt-H shows the screen's
// explanation page, after which the whole form returns. False when the user confirmed leaving.
bool EditSeriesInput(const FunctionScreen& screen, SeriesInput& input);

// The screen's argument check and, independently, at least one term; the messages stay on
// row 9. True when the input can be calculated.
bool ValidateSeriesInput(const FunctionScreen& screen, const SeriesInput& input);

} // namespace topics::series
