// A plain transcription of the evaluation algorithm over TokenCode and ConstantTable, with two
// explicit stacks and every operation written out in extended precision. The fast evaluator
// must agree with it bit for bit.
#pragma once

namespace reference {

// Applies one operator code of the token alphabet to a (and b for the binary ones), as the
// language defines it; returns 0 or the error code, leaving result alone on an error.
int ApplyCode(unsigned char op, float a, float b, float& result);

// EvaluateExpression, step by step, reading expr::TokenCode and expr::ConstantTable.
void Evaluate(float x, float y, float& result, int& err);

} // namespace reference
