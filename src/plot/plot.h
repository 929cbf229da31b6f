// Sampling a formula and drawing it in the plotting area of the graphics screen, with the
// few world-coordinate drawing operations the animations add on top of the curve.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace plot {

struct SamplePoint {
    float X = 0;
    float Y = 0;
};

constexpr int MaxSamples = 1024;
// Indexed 1..MaxSamples as the methods count them; entry 0 is unused.
using SampleArray = std::array<SamplePoint, MaxSamples + 1>;

// The one array all plotting reads, and the range it is drawn in.
extern SampleArray Samples;
extern std::int16_t SampleCount; // entry holding the right end of the horizontal range
extern float XLeft, XRight;      // set afresh from Samples by every mapping
extern float YMin, YMax;
// All of the above back to its values at program start.
void ResetPlotState();

// Fills samples[1..n] with n evenly spaced points of the compiled formula from a to b,
// showing progress on text row 21; err is 0 or the code of the first failing evaluation
// (shown with its abscissa, then a key is awaited). n >= 2.
void SampleFunction(float a, float b, int n, SampleArray& samples, int& err);
// YMin, YMax := the range of Samples[1..PlotWidth] (finite values only; a flat range is
// widened so that it can be drawn).
void ComputeYRange();
void WorldToScreen(float x, float y, std::int16_t& px, std::int16_t& py);
void DrawPlotFrame();
void DrawAxes();
// value as FormatReal(value, width, decimals) writes it, or in the scientific form with four
// digits where that text, written from pixel left in the default font, would run past the
// screen's right edge (a huge value in the fixed form).
std::string RealThatFits(float value, int width, int decimals, int left);
void DrawCurve(int n, bool withCurve);
// rows[i] := pixel row of Samples[i].Y for i = 1..n; NoRow for a sample that is not a number.
constexpr std::int16_t NoRow = INT16_MIN;
void ScaleSamples(std::array<std::int16_t, MaxSamples + 1>& rows, int n);
void MarkPoint(float x, float y);
void LabelPoint(float x, float y, float side, char letter);
// A line between two world points in the style, in the current colour; solid afterwards.
void DrawWorldLine(float x1, float y1, float x2, float y2, platform::LineStyle style);
void ShadeStrip(float x1, float y1, float x2, float y2);
bool SameSign(float a, float b);

} // namespace plot
