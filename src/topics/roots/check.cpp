// The check of the form's input: F at the two ends of the interval and their signs.
#include <cmath>
#include <string>
#include <string_view>

#include "expr/expr.h"
#include "platform/colours.h"
#include "plot/plot.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "topics/roots/form.h"

namespace topics::roots {

namespace colours = platform::colours;

namespace {
constexpr int Steady = colours::LightRed;
constexpr int Blinking = colours::Blink + colours::LightRed;

// Writes the result of F at one end on its row; false when F cannot be evaluated there.
bool CheckEnd(float x, float& f, int row, std::string_view rootText, std::string_view valueText) {
    int err = 0;
    expr::EvaluateExpression(x, 0, f, err);
    if (err != 0) {
        toolkit::ShowMessage(25, row, colours::Black, Blinking, 0, expr::ExprErrorText(err));
        return false;
    }
    if (f == 0) {
        toolkit::WriteAt(25, row, colours::Black, Blinking, rootText);
    } else {
        toolkit::WriteAt(25, row, colours::Black, Steady,
                         std::string(valueText) + toolkit::FormatReal(f, 12, -1));
    }
    return true;
}
} // namespace

bool ValidateRootInput(RootInput& input) {
    // Both ends are always evaluated, so both rows show their result.
    const bool lowOk = CheckEnd(input.XLow, input.FLow, 14, "X-Low is a root", "F(X-Low)  = ");
    const bool highOk = CheckEnd(input.XHigh, input.FHigh, 16, "X-High is a root", "F(X-High) = ");
    input.Valid = input.Valid && lowOk && highOk;
    if (input.XLow >= input.XHigh) {
        input.Valid = false;
        toolkit::ShowMessage(1, 20, colours::Black, Blinking, 0, "X-Low >= X-High");
    }
    const bool sameSign = plot::SameSign(input.FLow, input.FHigh);
    // A value that is not a number has no sign, so the ends bracket no root.
    const bool signless = std::isnan(input.FLow) || std::isnan(input.FHigh);
    input.CanSolve = !sameSign && !signless && input.Valid && input.FLow != 0 && input.FHigh != 0;
    // Only a check that otherwise passed tells about the signs: with equal ends F is always
    // of one sign, and after a failed evaluation one of the two values is stale.
    if (sameSign && input.Valid) {
        toolkit::ShowMessage(1, 20, colours::Black, Steady, 0,
                             "F(X-Low) and F(X-High) have the same sign.");
    } else if (signless && input.Valid) {
        toolkit::ShowMessage(1, 20, colours::Black, Steady, 0,
                             "F(X-Low) or F(X-High) is not a number.");
    }
    toolkit::ClearLineFrom(1, 25);
    return input.Valid;
}

} // namespace topics::roots
