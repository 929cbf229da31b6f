// The benchmark formulas written by hand as C++ functions: the same single-precision
// operations and guards as the evaluator, in the same order, without any interpretation.
#pragma once

namespace bench {

// Each returns 0 and stores F(x) in y, or returns the error code of the first failing operation.
using HandWritten = int (*)(float x, float& y);

int Cubic(float x, float& y);    // X^3-2*X-5
int Sinc(float x, float& y);     // SIN(X)/X
int Square(float x, float& y);   // X*X
int Damped(float x, float& y);   // EXP(-X/PI)*COS(X^3+SQR(X)-LN(12.3))
int RootArc(float x, float& y);  // SQRT(ABS(X))+ARCTAN(X)^2
int Rational(float x, float& y); // (X+1)*(X-2)/(X*X+3)-SIN(2*X)^2+ABS(X-0.5)*X^2

} // namespace bench
