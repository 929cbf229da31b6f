// The program's modules keep shared state that outlives a visit (the screen metrics, the speed
// rating, the saved cursor, the samples and the compiled formula), and all cases of a test
// program share one process: each case's fixture puts it back as at program start, with the
// program's own reset.
#pragma once

#include <string>

#include "expr/expr.h"
#include "shell/shell.h"

namespace testing_support {

// The shared state of the toolkit, the plotting module and the formula interpreter as at
// program start.
inline void ResetModuleState() { shell::ResetProgramState(); }

// Compiles formula as the forms do (FormulaText := formula, then CompileExpression); returns
// the error code, 0 on success.
[[nodiscard]] inline int CompileFormula(const std::string& formula) {
    expr::FormulaText = formula;
    int err = -1;
    expr::CompileExpression(err);
    return err;
}

} // namespace testing_support
