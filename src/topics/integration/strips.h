// The arithmetic of the three rules in single precision: points advanced by repeated addition
// of the signed step, each strip's area formed in extended precision and rounded once, the
// running total rounded after every addition.
#pragma once

namespace topics::integration {

// +1 when b > a, otherwise -1.
int Direction(float a, float b);
// |b - a| / n rounded to single: the interval width, never negative. n >= 1.
float StepWidth(float a, float b, int n);
// x advanced by one interval in the direction of integration.
float NextPoint(int dir, float h, float x);
float MidOf(float x0, float x1);

// Signed areas of one step.
float MidpointArea(int dir, float h, float fmid);
float TrapezoidArea(int dir, float h, float f0, float f1);
float SimpsonArea(int dir, float h, float f0, float f1, float f2); // two intervals
float AddArea(float sum, float area);

// Simpson's rule needs an even count: an odd one gets one interval more.
int SimpsonIntervals(int intervals);

} // namespace topics::integration
