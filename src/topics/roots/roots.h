// The root-finding topic: the form, the screening of F, and the four animated methods.
#pragma once

namespace topics::roots {

// The topic's entry from the main menu; returns in text mode when the user quits.
void RunRootFinding();

// Samples (of the plotting module) holds F over [XLow, XHigh]: set by the first successful
// sampling, cleared each time the form's check passes.
extern bool Plotted;

// The methods, entered in graphics mode with the form's values; each returns in text mode
// and hands back its final estimate.
float Bisection(float xLow, float xHigh, float precision);
float RegulaFalsi(float xLow, float xHigh, float precision);
float ChordMethod(float xLow, float xHigh, float precision);
float NewtonRaphson(float xLow, float xHigh, float precision);

} // namespace topics::roots
