// The formula evaluator: the compiled formula at a point (x, y), in single precision.
#pragma once

#include "expr/program.h"

namespace expr {

// Evaluates the formula of the last CompileExpression with X = x and Y = y. err := 0 and result
// the value on success; otherwise err is the code of the first failing operation and result is
// left unchanged. Without a successfully compiled formula err is 3 (No Expression).
void EvaluateExpression(float x, float y, float& result, int& err);

// Sets the handler of every instruction of the program: the one before End stores the result.
void LinkHandlers(Program& program);

} // namespace expr
