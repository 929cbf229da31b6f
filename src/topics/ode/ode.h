// The differential-equation topic: the form for Y' = F'(X,Y), Y(X-Low) = Y0, and Euler's and
// the Runge-Kutta (Heun) method, each computed first and then replayed on the graphics screen.
#pragma once

namespace topics::ode {

// The topic's entry from the main menu; returns in text mode when the user quits.
void RunDifferentialEquations();

// The methods, called in text mode with xLow < xHigh and n in 1..999 (the form ensures both).
// Each computes the solution into plot::Samples[1..n+1], sets plot::YMin and plot::YMax, and
// replays it on the graphics screen; an evaluation failure is shown on row 25 instead. Both
// return in text mode.
void EulerMethod(float xLow, float xHigh, float y0, int n);
void RungeKuttaMethod(float xLow, float xHigh, float y0, int n);

} // namespace topics::ode
