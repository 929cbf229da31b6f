// Runs of the sorting methods on a virtual PC in graphics mode, with a record of their steps.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/virtual_pc.h"
#include "topics/sorting/session.h"

namespace sorting_tests {

using Values = std::array<int, 16>;
using topics::sorting::ScreenStep;

struct BodyRun {
    bool completed = false;
    int compares = 0;
    int swaps = 0;
    Values after{};
    topics::sorting::SortValues values; // with the reads, writes and stray accesses of the body
    std::vector<ScreenStep> steps;      // of the body, after the sort screen was drawn
    int lastSpeedFigure = 0;
};

// A virtual PC in graphics mode with the module state as at program start (speed rating 5:
// Pause 2800 ms, step 700 ms), showing the sort screen of method with values; the keys of
// script to come.
struct SortScreen {
    SortScreen(int method, const Values& values, const std::string& script = {});
    testing_support::VirtualPc pc;
    topics::sorting::SortSession session;
};

// Runs the method's body on its sort screen, as a run of the section does.
BodyRun RunBody(int method, const Values& values, const std::string& script = {});

// Steps as short words: "hl 3", "bar 3" (normal), "erase 3", "below", "msg 22 SWAP THEM",
// "wait 1400", "poll", "counters", "pivot 16".
std::vector<std::string> Describe(const std::vector<ScreenStep>& steps);

// The messages of a run in order, as "column:text".
std::vector<std::string> Messages(const std::vector<ScreenStep>& steps);
int CountMessages(const std::vector<ScreenStep>& steps, std::string_view text);
// The waits of a run in milliseconds.
std::vector<int> Waits(const std::vector<ScreenStep>& steps);

// The script typing text.
std::string Typed(const std::string& text);

} // namespace sorting_tests
