// The arithmetic of the two methods over the compiled formula F'(X,Y): the step width, one
// step of each method, and the whole solution written into the shared sample array.
#pragma once

namespace topics::ode {

enum class Method { Euler, RungeKutta };

// (xHigh - xLow) / n, formed in extended precision and rounded to single.
float StepWidth(float xLow, float xHigh, int n);

// The quantities a method uses at one point: F'(X,Y) for Euler, K1 and K2 for Runge-Kutta.
// A failed evaluation leaves the value it would have set as it was.
struct MethodValues {
    float f = 0;
    float k1 = 0;
    float k2 = 0;
};

// Evaluates the method's quantities at (x, y) into values; returns 0 or the code of the
// first failing evaluation.
int EvaluateMethodValues(Method method, float h, float x, float y, MethodValues& values);

// The point one step further, from the quantities at (x, y): y advances by h·f (Euler) or
// (K1 + K2)·0.5 (Runge-Kutta), each rounded to single once; x by h.
void AdvancePoint(Method method, float h, const MethodValues& values, float& x, float& y);

// Computes the n + 1 solution points from (xLow, y0) into plot::Samples[1..n+1] (n in
// 1..MaxSamples-1), then SampleCount := n + 1, YMin := Samples[1].Y and YMax :=
// Samples[n+1].Y (not the range of the points between: those may leave the window). Returns
// 0, or the code of the failing evaluation with failX the abscissa at the start of that step;
// Samples then holds the points up to that step and the rest is left alone.
int ComputeSolution(Method method, float xLow, float xHigh, float y0, int n, float& failX);

} // namespace topics::ode
