// The check of a function screen's input before the action loop: the argument in the
// function's range and at least one term, each with its message on row 9.
#include <string_view>

#include "platform/colours.h"
#include "toolkit/screen.h"
#include "topics/series/form.h"

namespace topics::series {

namespace {
void Refuse(int col, std::string_view message) {
    toolkit::ShowMessage(col, 9, platform::colours::Black, platform::colours::LightRed, 0, message);
}
} // namespace

bool ValidateSeriesInput(const FunctionScreen& screen, const SeriesInput& input) {
    const bool argumentValid = screen.argumentFits(input.Argument);
    if (!argumentValid) {
        Refuse(screen.refusalCol, screen.refusal);
    }
    const bool termsValid = input.TermCount > 0;
    if (!termsValid) {
        Refuse(54, "No terms");
    }
    toolkit::ClearLineFrom(1, 25);
    return argumentValid && termsValid;
}

} // namespace topics::series
