// The check of a function screen's input before the action loop: the function's own
// argument check and at least one term, each with its message on row 9.
#include "platform/colours.h"
#include "toolkit/screen.h"
#include "topics/series/form.h"

namespace topics::series {

bool ValidateSeriesInput(const FunctionScreen& screen, const SeriesInput& input) {
    const bool argumentValid = screen.checkArgument(input.Argument);
    const bool termsValid = input.TermCount > 0;
    if (!termsValid) {
        toolkit::ShowMessage(54, 9, platform::colours::Black, platform::colours::LightRed, 0,
                             "No terms");
    }
    toolkit::ClearLineFrom(1, 25);
    return argumentValid && termsValid;
}

} // namespace topics::series
