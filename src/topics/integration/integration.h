// The numerical integration topic: the form with its checks and actions, and the three rules
// animated on the graphics screen.
#pragma once

namespace topics::integration {

// The topic's entry from the main menu; returns in text mode when the user quits.
void RunIntegration();

// Samples (of the plotting module) holds F over the form's limits: set by the first successful
// sampling, cleared each time the form's check passes.
extern bool Plotted;

// The rules over n equal intervals from a to b (a != b, n >= 1; n even for Simpson's rule).
// Entered in graphics mode, they return in text mode; total receives the sum of the strips
// added so far (0 when sampling failed, the partial sum after an abort or an error).
void MidpointRule(float a, float b, int n, float& total);
void TrapezoidalRule(float a, float b, int n, float& total);
void SimpsonRule(float a, float b, int n, float& total);

} // namespace topics::integration
