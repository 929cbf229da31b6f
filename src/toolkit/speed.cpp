// The speed rating from the time a fixed loop of sines takes.
#include "toolkit/speed.h"

#include <cmath>

#include "platform/system.h"
#include "toolkit/numeric.h"

namespace toolkit {

namespace {
constexpr long HundredthsPerDay = 24L * 60 * 60 * 100;

long Hundredths(const platform::TimeOfDay& t) {
    return ((t.hours * 60L + t.minutes) * 60L + t.seconds) * 100L + t.hundredths;
}
} // namespace

void MeasureSpeedRating() {
    const long start = Hundredths(platform::ReadClock());
    // The work load; volatile so that it is really done.
    volatile float p = 1.1f;
    for (int i = 1; i <= 200; ++i) {
        p = p * std::sin(0.1f * static_cast<float>(i));
    }
    long elapsed = Hundredths(platform::ReadClock()) - start;
    if (elapsed < 0) {
        elapsed += HundredthsPerDay; // the second reading lies on the next day
    }
    SpeedRating = MaxInt(5, static_cast<int>(std::trunc(0.8 * static_cast<double>(elapsed))));
}

} // namespace toolkit
