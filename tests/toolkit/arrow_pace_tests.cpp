// The arrow-key pace of the graphics sections: the pace a run starts with for a speed rating,
// the keys one poll takes, and the speed figure they lead to.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "support/virtual_pc.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/speed.h"

namespace {
using testing_support::VirtualPc;

TEST(ArrowPace, InitialPaceFollowsTheSpeedRating) {
    struct Case {
        int rating;
        int pauseMs;
        int stepMs;
    };
    // Above 3500 the quarter would be 0: the step stays 1 ms.
    const Case cases[] = {{5, 2800, 700}, {7, 2000, 500}, {875, 16, 4},
                          {3500, 4, 1},   {3501, 3, 1},   {20000, 0, 1}};
    const int saved = toolkit::SpeedRating;
    for (const Case& c : cases) {
        toolkit::SpeedRating = c.rating;
        const toolkit::ArrowPace pace = toolkit::InitialArrowPace();
        EXPECT_EQ(pace.pauseMs, c.pauseMs) << c.rating;
        EXPECT_EQ(pace.stepMs, c.stepMs) << c.rating;
        EXPECT_EQ(toolkit::SpeedFigure(pace), c.rating <= 3500 ? 5 : 9 - c.pauseMs) << c.rating;
    }
    toolkit::SpeedRating = saved;
}

TEST(ArrowPace, OnePollTakesOneKey) {
    struct Case {
        const char* keys;
        int polls;
        int pauseMs; // after the polls, from 2800 in steps of 700
        bool stop;   // of the last poll
        int figure;
    };
    const Case cases[] = {
        {"", 1, 2800, false, 5},
        {"<Up>", 1, 2100, false, 6},
        {"<Up> <Up> <Up> <Up>", 4, 0, false, 9},
        {"<Up> <Up> <Up> <Up> <Up> <Up>", 6, 0, false, 9},
        {"<Down>", 1, 3500, false, 4},
        {"<Down> <Down> <Down> <Down> <Down> <Down>", 6, 7000, false, -1},
        {"<F1>", 1, 2800, true, 5},
        {"\"x\"", 1, 2800, false, 5}, // an ordinary key is swallowed
        {"<Left> <F2> <Enter>", 3, 2800, false, 5},
        {"<Up> <F1>", 1, 2100, false, 6}, // the F1 waits for the next poll
        {"<Up> <F1>", 2, 2100, true, 6},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        toolkit::ArrowPace pace{2800, 700};
        bool stop = false;
        for (int i = 0; i < c.polls; ++i) {
            platform::console::Delay(200); // every scripted key is due by now
            stop = toolkit::PollArrowKeys(pace);
        }
        EXPECT_EQ(pace.pauseMs, c.pauseMs) << c.keys;
        EXPECT_EQ(stop, c.stop) << c.keys;
        EXPECT_EQ(toolkit::SpeedFigure(pace), c.figure) << c.keys;
    }
}

TEST(ArrowPace, DownStopsAtTheLargestPause) {
    VirtualPc pc("<Down> <Down>");
    toolkit::ArrowPace pace{32000, 700};
    for (int i = 0; i < 2; ++i) {
        platform::console::Delay(200);
        toolkit::PollArrowKeys(pace);
    }
    EXPECT_EQ(pace.pauseMs, toolkit::MaxPauseMs);
}

TEST(ArrowPace, DiscardWaitingKeysTakesBothCodesOfAnExtendedKey) {
    VirtualPc pc("<F1> wait 5000 \"b\"");
    platform::console::Delay(300);
    toolkit::DiscardWaitingKeys();
    EXPECT_EQ(platform::console::ReadKey(), 'b') << "a key typed later is read as usual";
}

} // namespace
