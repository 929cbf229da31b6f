// The screen metrics: fixed by the shell at start-up from the graphics mode it found, read by
// the toolkit's graphics strip clearing and by all plotting. The defaults are those of VGA.
#pragma once

namespace toolkit {

// The VGA values: the metrics start with them, and ResetToolkitState puts them back.
constexpr int VgaGraphDriver = 9;
constexpr int VgaCharWidth = 8;
constexpr int VgaCharHeight = 19;
constexpr int VgaPlotWidth = 339;
constexpr int VgaPlotHeight = 384;

inline int GraphDriver = VgaGraphDriver;
inline int CharWidth = VgaCharWidth;   // pixels per graphics text column: (MaxX + 1) div 80
inline int CharHeight = VgaCharHeight; // pixels per graphics text row: (MaxY + 1) div 25
inline int PlotWidth = VgaPlotWidth;   // pixels
inline int PlotHeight = VgaPlotHeight; // pixels: MaxY - 5 * CharHeight

} // namespace toolkit
