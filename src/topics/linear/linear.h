// The linear-systems topic: a system of 2 to 7 equations typed into a grid of coefficients,
// solved by Gaussian elimination with partial pivoting, every change shown on the text screen.
#pragma once

namespace topics::linear {

// The topic's entry from the main menu; returns in text mode when the user quits.
void RunLinearSystems();

} // namespace topics::linear
