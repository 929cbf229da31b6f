// The speed rating from two readings of the time of day.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "support/null_host.h"
#include "toolkit/speed.h"
#include "toolkit/state.h"

namespace {

// Answers the two clock readings of one measurement.
class TwoReadingsHost : public testing_support::NullHost {
public:
    TwoReadingsHost(platform::TimeOfDay first, platform::TimeOfDay second)
        : readings_{first, second} {}
    platform::TimeOfDay Clock() override { return readings_[next_++ % 2]; }

private:
    platform::TimeOfDay readings_[2];
    int next_ = 0;
};

// The rating as at program start before and after each case.
class MeasureSpeedRating : public ::testing::Test {
protected:
    void SetUp() override { toolkit::ResetToolkitState(); }
    void TearDown() override { toolkit::ResetToolkitState(); }
};

TEST_F(MeasureSpeedRating, EightTenthsOfTheHundredthsWithAFloorOfFive) {
    struct Case {
        platform::TimeOfDay first, second;
        int rating;
    };
    const Case cases[] = {
        {{12, 0, 0, 0}, {12, 0, 0, 0}, 5},      // no measurable time
        {{12, 0, 0, 0}, {12, 0, 0, 6}, 5},      // trunc(4.8), raised to 5
        {{12, 0, 0, 0}, {12, 0, 0, 7}, 5},      // trunc(5.6)
        {{12, 0, 0, 50}, {12, 0, 1, 0}, 40},    // across a second
        {{12, 59, 59, 99}, {13, 0, 0, 24}, 20}, // across an hour: 25 hundredths
        {{23, 59, 59, 90}, {0, 0, 0, 10}, 16},  // past midnight: 20 hundredths
        {{10, 0, 0, 0}, {10, 0, 12, 34}, 987},  // trunc(987.2)
    };
    for (const Case& c : cases) {
        platform::Machine machine;
        TwoReadingsHost host(c.first, c.second);
        platform::Attach(machine, host);
        toolkit::SpeedRating = -1;
        toolkit::MeasureSpeedRating();
        EXPECT_EQ(toolkit::SpeedRating, c.rating) << c.first.hours << ":" << c.first.minutes << ":"
                                                  << c.first.seconds << "." << c.first.hundredths;
    }
}

} // namespace
