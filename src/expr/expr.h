// The formula language in one include: shared state, compiler, evaluators, messages.
#pragma once

#include "expr/batch.h"
#include "expr/compiler.h"
#include "expr/errors.h"
#include "expr/evaluator.h"
#include "expr/state.h"
