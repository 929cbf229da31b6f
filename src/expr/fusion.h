// The last step of compiling: X or a constant pushed just before the operation that takes it
// becomes one instruction with it, and each instruction with a constant operand gets the
// window of magnitudes in which its guard passes.
#pragma once

#include "expr/program.h"

namespace expr {

// Rewrites the program in place; what it computes, and every error, stay as they were.
void FuseInstructions(Program& program);

} // namespace expr
