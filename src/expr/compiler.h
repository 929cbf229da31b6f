// The formula compiler: FormulaText in, TokenCode and ConstantTable out.
#pragma once

namespace expr {

// Compiles FormulaText (upper-casing it in place, even on failure) into TokenCode and
// ConstantTable. err receives 0, or 1, 2, 3 or 11 for the first problem found; after an error
// the compiled form is unusable and EvaluateExpression refuses it.
void CompileExpression(int& err);

} // namespace expr
