// The graphics layer: initialisation with auto-detection, modes, viewports, colours, line
// styles, lines, rectangles, circles, pattern fills, polygons, bars and text. Coordinates are
// pixels relative to the current viewport; drawing outside a clipping viewport is cut off.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"

namespace platform::graph {

constexpr int Detect = 0;
constexpr int DriverVga = 9;
constexpr int ModeVgaHigh = 2; // 640 x 480, 16 colours

enum Status : int {
    Ok = 0,
    NotInitialised = -1,
    NotDetected = -2,
    DriverNotFound = -3,
    InvalidDriver = -4,
    NoMemory = -5,
    InvalidMode = -10,
    GraphicsError = -11,
    InvalidFont = -13,
};

// Detects the adapter (driver 0) and enters its graphics mode; writes back the driver and
// mode, or the negative status into driver on failure. driverDir is where the driver would
// be looked for: the layer is built in, so any directory does.
void Initialise(int& driver, int& mode, std::string_view driverDir);
int Result(); // status of the last operation, then reset to 0
std::string StatusText(int status);
void Close();
void RestoreTextMode(); // back to text mode; the layer stays initialised
int GetMode();
void SetMode(int mode); // enters graphics again (screen cleared)

int MaxX();
int MaxY();
int MaxColour();

void ClearDevice(); // whole screen to the background, viewport reset
void SetViewport(int left, int top, int right, int bottom, bool clip); // screen pixels
void ClearViewport(); // the viewport to the background colour
void SetColour(int colour);
int Colour();
void SetBackColour(int colour);
void SetLineStyle(LineStyle style, int thickness = 1);

void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void DrawLine(int x1, int y1, int x2, int y2);
void DrawRect(int left, int top, int right, int bottom);
void DrawCircle(int x, int y, int radius);

void SetFill(FillPattern pattern, int colour);
// Fills the polygon of n vertices with the fill pattern and outlines it in the drawing colour.
void FillPolygon(const int* xy, int n);
// Fills the rectangle with the fill pattern and outlines it (a bar of depth 0 without top).
void FillBar(int left, int top, int right, int bottom);

void SetTextFont(TextFont font, int size);          // Default (8 x 8), Triplex, Gothic; size 1..10
void DrawText(int x, int y, std::string_view text); // top-left justified, current colour
int TextWidth(std::string_view text);
int TextHeight();

} // namespace platform::graph
