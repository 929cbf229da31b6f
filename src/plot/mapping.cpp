// World to pixel mapping: separate truncations of each scaled coordinate, as the drawings of
// the animations expect, with safe results for flat ranges and far-away points.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/extended.h"
#include "plot/plot.h"
#include "plot/precision.h"
#include "toolkit/metrics.h"

namespace plot {

SampleArray Samples{};
std::int16_t SampleCount = 1;
float XLeft = 0, XRight = 1;
float YMin = 0, YMax = 1;

void ResetPlotState() {
    Samples = SampleArray{};
    SampleCount = 1;
    XLeft = 0;
    XRight = 1;
    YMin = 0;
    YMax = 1;
}

namespace {
// Keeps a divisor range usable: a flat range is widened around its value by 1, or by half
// the value's magnitude when that is larger.
void Widen(float& low, float& high) {
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = -1;
        high = 1;
        return;
    }
    if (low == high) {
        constexpr platform::Extended largest = std::numeric_limits<float>::max();
        const platform::Extended v = low;
        const platform::Extended d = std::max<platform::Extended>(1.0L, std::fabs(v) / 2);
        low = static_cast<float>(std::max(v - d, -largest));
        high = static_cast<float>(std::min(v + d, largest));
        if (low == high) { // beyond single precision's reach: give up on the value
            low = -1;
            high = 1;
        }
    }
}

} // namespace

void TakeXRange() {
    const int last = SampleCount >= 1 && SampleCount <= MaxSamples ? SampleCount : 1;
    XLeft = Samples[1].X;
    XRight = Samples[last].X;
    if (XLeft == XRight && std::isfinite(XLeft)) {
        XLeft -= 0.5f;
        XRight += 0.5f;
    }
    if (XLeft == XRight || !std::isfinite(XLeft) || !std::isfinite(XRight)) {
        XLeft = 0;
        XRight = 1;
    }
}

void GuardYRange() { Widen(YMin, YMax); }

void ComputeYRange() {
    bool any = false;
    float low = 0;
    float high = 0;
    for (int i = 1; i <= toolkit::PlotWidth && i <= MaxSamples; ++i) {
        const float y = Samples[i].Y;
        if (!std::isfinite(y)) {
            continue; // an infinite or undefined sample does not set the scale
        }
        if (!any) {
            low = high = y;
            any = true;
        } else if (y > high) {
            high = y;
        } else if (y < low) {
            low = y;
        }
    }
    YMin = any ? low : -1;
    YMax = any ? high : 1;
    GuardYRange();
}

std::int16_t ClampPixel(platform::Extended scaledDiff, int edge) {
    // In range: the low 16 bits of the 32-bit difference, which for these values is the value.
    if (std::isnan(scaledDiff)) {
        return edge + 1;
    }
    if (scaledDiff < -32768.0L) {
        return -1;
    }
    if (scaledDiff > 32767.0L) {
        return static_cast<std::int16_t>(edge + 1);
    }
    return static_cast<std::int16_t>(static_cast<int>(scaledDiff));
}

platform::Extended Trunc32(platform::Extended v) {
    if (std::isnan(v)) {
        return v;
    }
    return std::trunc(v);
}

void WorldToScreen(float x, float y, std::int16_t& px, std::int16_t& py) {
    TakeXRange();
    GuardYRange();
    const float sx =
        static_cast<float>(toolkit::PlotWidth / (static_cast<platform::Extended>(XRight) - XLeft));
    const float sy =
        static_cast<float>(toolkit::PlotHeight / (static_cast<platform::Extended>(YMax) - YMin));
    const platform::Extended col = Trunc32(static_cast<platform::Extended>(x) * sx) -
                                   Trunc32(static_cast<platform::Extended>(XLeft) * sx) + 1;
    const platform::Extended row = toolkit::PlotHeight +
                                   Trunc32(static_cast<platform::Extended>(YMin) * sy) -
                                   Trunc32(static_cast<platform::Extended>(y) * sy);
    px = ClampPixel(col, toolkit::PlotWidth);
    py = ClampPixel(row, toolkit::PlotHeight);
}

void ScaleSamples(std::array<std::int16_t, MaxSamples + 1>& rows, int n) {
    GuardYRange();
    const platform::Extended range = RoundReal48(static_cast<platform::Extended>(YMax) - YMin);
    const platform::Extended s = RoundReal48(toolkit::PlotHeight / range);
    const platform::Extended base = toolkit::PlotHeight + std::trunc(s * YMin);
    for (int i = 1; i <= n && i <= MaxSamples; ++i) {
        const float y = Samples[i].Y;
        rows[i] = std::isnan(y) ? NoRow : ClampPixel(base - std::trunc(s * y), toolkit::PlotHeight);
    }
}

bool SameSign(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }

} // namespace plot
