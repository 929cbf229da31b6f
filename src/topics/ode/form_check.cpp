// Turning the form's texts into values, moving between its fields, and the check of the
// whole input before a solution may be asked for.
#include <string>

#include "expr/expr.h"
#include "platform/system.h"
#include "toolkit/form_fields.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "topics/ode/form.h"

namespace topics::ode {

namespace {
constexpr int ResultCol = 25;
constexpr int ResultRow = 16;
// The check's own messages go under the fields, on a row no field or label uses.
constexpr int MessageCol = 1;
constexpr int MessageRow = 22;
constexpr int Steady = 12;   // light red
constexpr int Blinking = 28; // blinking light red
} // namespace

std::optional<float> RealFieldValue(std::string_view text) { return platform::TextToSingle(text); }

int FieldAfter(int field, bool extExit, int key) {
    return toolkit::NextField(field, FieldCount, toolkit::FieldEndOf(extExit, key));
}

bool ValidateDifferential(const OdeInput& input) {
    bool valid = true;
    float f = 0;
    int err = 0;
    expr::EvaluateExpression(input.xLow, input.y0, f, err);
    if (err != 0) {
        valid = false;
        toolkit::ShowMessage(ResultCol, ResultRow, 0, Blinking, 0, expr::ExprErrorText(err));
    } else {
        toolkit::WriteAt(ResultCol, ResultRow, 0, Steady,
                         "F'(X-Low,Y0) = " + toolkit::FormatReal(f, 12, -1));
    }
    if (!(input.xLow < input.xHigh)) {
        valid = false;
        toolkit::ShowMessage(MessageCol, MessageRow, 0, Blinking, 0, "X-Low >= X-High");
    }
    if (input.intervals == 0) {
        valid = false;
        // Replaces a longer message before it rather than leaving its tail behind.
        toolkit::ClearLineFrom(MessageCol, MessageRow);
        toolkit::ShowMessage(MessageCol, MessageRow, 0, Steady, 0, "No Intervals");
    }
    toolkit::ClearLineFrom(1, 25);
    return valid;
}

} // namespace topics::ode
