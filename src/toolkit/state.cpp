// The reset of the toolkit's shared state.
#include "toolkit/state.h"

#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "toolkit/speed.h"

namespace toolkit {

void ResetToolkitState() {
    GraphDriver = VgaGraphDriver;
    CharWidth = VgaCharWidth;
    CharHeight = VgaCharHeight;
    PlotWidth = VgaPlotWidth;
    PlotHeight = VgaPlotHeight;
    SpeedRating = LowestSpeedRating;
    ForgetTextCursor();
}

} // namespace toolkit
