// The formula language in one include: shared state, compiler, evaluator, messages.
#pragma once

#include "expr/compiler.h"
#include "expr/errors.h"
#include "expr/evaluator.h"
#include "expr/state.h"
