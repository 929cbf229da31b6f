// The form's drawing, its entry state and the check of F at the two ends of the interval.
#include "topics/roots/form.h"

#include <string>

#include "expr/expr.h"
#include "platform/console.h"
#include "plot/plot.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "topics/roots/roots.h"

namespace topics::roots {

RootForm Form;

namespace {
constexpr int LabelFg = 13;
constexpr int BracketFg = 15;
constexpr int FieldBg = 10; // shown green: a background keeps three bits
constexpr int FieldFg = 15;

// Writes the result of F at one end on its row; false when F cannot be evaluated there.
bool CheckEnd(float x, float& f, int row, std::string_view rootText, std::string_view valueText) {
    int err = 0;
    expr::EvaluateExpression(x, 0, f, err);
    if (err != 0) {
        toolkit::ShowMessage(25, row, 0, 28, 0, expr::ExprErrorText(err));
        return false;
    }
    if (f == 0) {
        toolkit::WriteAt(25, row, 0, 28, rootText);
    } else {
        toolkit::WriteAt(25, row, 0, 12, std::string(valueText) + toolkit::FormatReal(f, 12, -1));
    }
    return true;
}
} // namespace

void EnterRootForm() {
    expr::FormulaText.clear();
    Form = RootForm{};
    DrawRootForm();
    plot::SampleCount = static_cast<std::int16_t>(toolkit::PlotWidth);
    toolkit::WriteAt(7, 11, FieldBg, FieldFg, std::string(60, ' '));
    toolkit::WriteAt(9, 14, FieldBg, FieldFg, "0           ");
    toolkit::WriteAt(9, 16, FieldBg, FieldFg, "0           ");
    toolkit::WriteAt(12, 18, FieldBg, FieldFg, "0        ");
}

void DrawRootForm() {
    platform::console::SetTextBackground(0);
    platform::console::SetTextColour(0);
    platform::console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, 10);
    toolkit::WriteCentred(4, "R O O T S   O F   N O N   L I N E A R   E Q U A T I O N S");
    toolkit::WriteAt(1, 11, 0, LabelFg, "F(x)");
    toolkit::WriteAt(6, 11, 0, BracketFg, "[");
    toolkit::WriteAt(67, 11, 0, BracketFg, "]");
    toolkit::WriteAt(1, 14, 0, LabelFg, "X-Low");
    toolkit::WriteAt(8, 14, 0, BracketFg, "[            ]");
    toolkit::WriteAt(1, 16, 0, LabelFg, "X-High");
    toolkit::WriteAt(8, 16, 0, BracketFg, "[            ]");
    toolkit::WriteAt(1, 18, 0, LabelFg, "Precision");
    toolkit::WriteAt(11, 18, 0, BracketFg, "[         ]");
}

void ValidateRootInput() {
    // Both ends are always evaluated, so both rows show their result.
    const bool lowOk = CheckEnd(Form.XLow, Form.FLow, 14, "X-Low is a root", "F(X-Low)  = ");
    const bool highOk = CheckEnd(Form.XHigh, Form.FHigh, 16, "X-High is a root", "F(X-High) = ");
    Form.Valid = Form.Valid && lowOk && highOk;
    if (Form.XLow >= Form.XHigh) {
        Form.Valid = false;
        toolkit::ShowMessage(1, 20, 0, 28, 0, "X-Low >= X-High");
    }
    const bool sameSign = plot::SameSign(Form.FLow, Form.FHigh);
    Form.CanSolve = !sameSign && Form.Valid && Form.FLow != 0 && Form.FHigh != 0;
    // Only a check that otherwise passed tells about the signs: with equal ends F is always
    // of one sign, and after a failed evaluation one of the two values is stale.
    if (sameSign && Form.Valid) {
        toolkit::ShowMessage(1, 20, 0, 12, 0, "F(X-Low) and F(X-High) have the same sign.");
    }
    toolkit::ClearLineFrom(1, 25);
}

} // namespace topics::roots
