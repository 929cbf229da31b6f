// The screen metrics: fixed by the shell at start-up from the graphics mode it found, read by
// the toolkit's graphics strip clearing and by all plotting. The defaults are those of VGA.
#pragma once

namespace toolkit {

inline int GraphDriver = 9;
inline int CharWidth = 8;       // pixels per graphics text column: (MaxX + 1) div 80
inline int CharHeight = 19;     // pixels per graphics text row: (MaxY + 1) div 25
inline int PlotWidth = 339;     // pixels
inline int PlotHeight = 384;    // pixels: MaxY - 5 * CharHeight

} // namespace toolkit
