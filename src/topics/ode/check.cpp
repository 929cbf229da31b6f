// The check of the whole input before a solution may be asked for.
#include <string>

#include "expr/expr.h"
#include "platform/colours.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "topics/ode/form.h"

namespace topics::ode {

namespace colours = platform::colours;

namespace {
constexpr int ResultCol = 25;
constexpr int ResultRow = 16;
// The check's own messages go under the fields, on a row no field or label uses.
constexpr int MessageCol = 1;
constexpr int MessageRow = 22;
constexpr int Steady = colours::LightRed;
constexpr int Blinking = colours::Blink + colours::LightRed;
} // namespace

bool ValidateDifferential(const OdeInput& input) {
    bool valid = true;
    float f = 0;
    int err = 0;
    expr::EvaluateExpression(input.XLow, input.Y0, f, err);
    if (err != 0) {
        valid = false;
        toolkit::ShowMessage(ResultCol, ResultRow, colours::Black, Blinking, 0,
                             expr::ExprErrorText(err));
    } else {
        toolkit::WriteAt(ResultCol, ResultRow, colours::Black, Steady,
                         "F'(X-Low,Y0) = " + toolkit::FormatReal(f, 12, -1));
    }
    if (!(input.XLow < input.XHigh)) {
        valid = false;
        toolkit::ShowMessage(MessageCol, MessageRow, colours::Black, Blinking, 0,
                             "X-Low >= X-High");
    }
    if (input.Intervals == 0) {
        valid = false;
        // Replaces a longer message before it rather than leaving its tail behind.
        toolkit::ClearLineFrom(MessageCol, MessageRow);
        toolkit::ShowMessage(MessageCol, MessageRow, colours::Black, Steady, 0, "No Intervals");
    }
    toolkit::ClearLineFrom(1, 25);
    return valid;
}

} // namespace topics::ode
