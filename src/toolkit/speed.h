// The machine speed rating: measured once at start-up, read by the sorting and searching
// pauses. Larger means a slower machine; never below 5.
#pragma once

namespace toolkit {

constexpr int LowestSpeedRating = 5;
inline int SpeedRating = LowestSpeedRating;

// Times a fixed piece of arithmetic with the time of day and sets SpeedRating to
// max(5, trunc(0.8 * elapsed hundredths)).
void MeasureSpeedRating();

} // namespace toolkit
