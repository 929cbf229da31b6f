// The check of the form's input: F at both limits, a count of intervals, two different limits.
#include <string>
#include <string_view>

#include "expr/expr.h"
#include "platform/colours.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "topics/integration/form.h"

namespace topics::integration {

namespace colours = platform::colours;

namespace {
constexpr int BlinkingLightRed = colours::Blink + colours::LightRed;

// F at a limit, shown beside its field; false when it cannot be evaluated there.
bool ShowValueAt(float x, int row, std::string_view label) {
    float value = 0;
    int err = 0;
    expr::EvaluateExpression(x, 0, value, err);
    if (err != 0) {
        toolkit::ShowMessage(30, row, colours::Black, BlinkingLightRed, 0,
                             expr::ExprErrorText(err));
        return false;
    }
    toolkit::WriteAt(30, row, colours::Black, colours::LightRed,
                     std::string(label) + toolkit::FormatReal(value, 12, -1));
    return true;
}
} // namespace

bool ValidateIntegration(const IntegrationInput& input) {
    const bool lowerOk = ShowValueAt(input.Lower, 14, "F(Lower Limit) = ");
    const bool upperOk = ShowValueAt(input.Upper, 16, "F(Upper Limit) = ");
    bool valid = lowerOk && upperOk;
    if (input.Intervals == 0) {
        valid = false;
        toolkit::ShowMessage(1, 20, colours::Black, BlinkingLightRed, 0, "No Intervals");
    }
    // A lower limit above the upper one is fine: the rules then integrate downwards.
    if (input.Upper == input.Lower) {
        valid = false;
        toolkit::ShowMessage(1, 20, colours::Black, BlinkingLightRed, 0,
                             "Lower Limit = Upper Limit");
    }
    toolkit::ClearLineFrom(1, 25);
    return valid;
}

} // namespace topics::integration
