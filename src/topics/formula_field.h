// The formula field of the formula topics: its accept step compiles what was typed.
#pragma once

#include "expr/expr.h"
#include "platform/colours.h"
#include "toolkit/form_fields.h"
#include "toolkit/screen.h"

namespace topics {

// Compiles expr::FormulaText; on an error shows its message at (messageCol, messageRow), light
// red on black, for toolkit::FieldMessageMs and returns false.
inline bool AcceptFormula(int messageCol, int messageRow) {
    int err = 0;
    expr::CompileExpression(err);
    if (err != 0) {
        toolkit::ShowMessage(messageCol, messageRow, platform::colours::Black,
                             platform::colours::LightRed, toolkit::FieldMessageMs,
                             expr::ExprErrorText(err));
    }
    return err == 0;
}

} // namespace topics
