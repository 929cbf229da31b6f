// Screening F on 100 evenly spaced points before the methods are offered: is F monotone on
// the interval, and is the magnitude of its slope monotone as well?
#pragma once

namespace topics::roots {

constexpr int ScreenPoints = 100;

struct Screening {
    bool FMonotone = false;     // all 99 steps rise strictly, or all fall strictly
    bool SlopeMonotone = false; // the |difference quotients| never decrease, or never increase
    int err = 0;                // 0, or the code of the first failing evaluation
    float errX = 0;             // where it failed
};

// Screens the compiled formula from xLow, the abscissa accumulated in single precision by
// (xHigh - xLow) / 99. Stops at the first evaluation error.
Screening ScreenFunction(float xLow, float xHigh);

} // namespace topics::roots
