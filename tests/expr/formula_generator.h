// Random formulas and evaluation points for the differential tests: every operator and
// function, nesting, unary signs, and literals and points near the limits of every guard.
#pragma once

#include <random>
#include <string>

namespace exprtest {

// A formula text of at most 80 characters; it may or may not compile.
std::string RandomFormula(std::mt19937& rng);

// An abscissa or ordinate: mostly values at or near a guard's limit, sometimes any single,
// INF or NaN.
float RandomPoint(std::mt19937& rng);

} // namespace exprtest
