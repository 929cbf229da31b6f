// The compiled formula at many abscissas in one call, as a plot samples it.
#pragma once

namespace expr {

// For i < count, errs[i] and results[i] become what EvaluateExpression(xs[i], y, results[i],
// errs[i]) makes them, bit for bit: the value where errs[i] is 0, else results[i] is left as
// it was.
void EvaluateExpressions(const float* xs, int count, float y, float* results, int* errs);

} // namespace expr
