// The arrow-key pace of the graphics sections.
#include "toolkit/arrow_pace.h"

#include "platform/console.h"
#include "toolkit/keys.h"
#include "toolkit/numeric.h"
#include "toolkit/speed.h"

namespace toolkit {

namespace console = platform::console;

namespace {
constexpr int PauseBudgetMs = 14000;
constexpr int StepsPerPause = 4;
constexpr int FastestFigure = 9;
} // namespace

ArrowPace InitialArrowPace() {
    ArrowPace pace;
    // A rating of 0 or less counts as 1, which avoids a division by zero. A rating of 100 gives a
    // pause of 140 ms and a step of 35 ms.
    pace.pauseMs = PauseBudgetMs / MaxInt(SpeedRating, 1);
    pace.stepMs = MaxInt(pace.pauseMs / StepsPerPause, 1);
    return pace;
}

bool PollArrowKeys(ArrowPace& pace) {
    if (!console::KeyPressed()) {
        return false;
    }
    // An extended key arrives as 0 followed by its scan code. This first read already consumes an
    // ordinary key, which is how it gets dropped.
    if (console::ReadKey() != 0 || !console::KeyPressed()) {
        return false;
    }
    const int scan = console::ReadKey();
    if (scan == keys::Down) {
        pace.pauseMs = MinInt(pace.pauseMs + pace.stepMs, MaxPauseMs);
    } else if (scan == keys::Up) {
        pace.pauseMs = MaxInt(pace.pauseMs - pace.stepMs, 0);
    }
    return scan == keys::F1;
}

// Needs stepMs of at least 1. A pause of 140 with step 35 gives 9 - 4 = 5.
int SpeedFigure(const ArrowPace& pace) { return FastestFigure - pace.pauseMs / pace.stepMs; }

void DiscardWaitingKeys() {
    while (console::KeyPressed()) {
        console::ReadKey();
    }
}

} // namespace toolkit
