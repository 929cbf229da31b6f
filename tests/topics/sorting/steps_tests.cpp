// What a person sees the methods do, step by step: the pair step of each variant, the messages
// of the known cases with their columns, Shellsort's gaps, the improved selection sort's
// largest value, the quicksort's pivot label, and the keys at the poll points.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sort_support.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/session.h"

namespace {
using namespace sorting_tests;
namespace sorting = topics::sorting;
using Words = std::vector<std::string>;

// Checks the order, timing and wording of the steps that the sorting methods record. The PairStep
// test calls one pair step directly on a fresh screen; the others run a whole body through RunBody
// and read its list with the helpers of sort_support or with the two local readers, PairGaps and
// FirstLargest. Expected counts follow from the input orders below, so a change to these arrays
// changes the numbers in the tables. Scripted keys appear just in the last two tests, which check
// stopping and pacing.
constexpr Values Sorted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr Values Reverse = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr Values Equal = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
// Slots 1 and 2 are the one pair out of order: the pair 1, 2 gets exchanged, while 2, 3 then holds
// 1 and 3 and stays.
constexpr Values FirstPairOut = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// With Pause 2800: P/2 1400, P/3 933, P/5 560.
TEST(PairStep, EachVariantPacesAndDrawsAsDescribed) {
    struct Case {
        sorting::PairVariant variant;
        int a, b;
        Words steps;
    };
    // The rows share one shape and differ in a few steps. Bubble waits 560 twice between redrawing
    // the two bars, the shaker variants once. ShakerBackward draws slot 2 before slot 1 and ends
    // on 5600, twice the Pause. ImprovedBubble updates the counters before the exchange too, and
    // has no closing wait. The 933 is 2800 / 3 with the fraction dropped.
    const Case cases[] = {
        {sorting::PairVariant::Bubble,
         1,
         2,
         {"hl 1",
          "hl 2",
          "below",
          "msg 1 COMPARE THESE TWO",
          "wait 1400",
          "poll",
          "msg 22 SWAP THEM",
          "wait 933",
          "erase 1",
          "erase 2",
          "wait 560",
          "hl 1",
          "wait 560",
          "wait 560",
          "hl 2",
          "wait 933",
          "erase 1",
          "erase 2",
          "bar 1",
          "bar 2",
          "counters",
          "wait 2800",
          "poll"}},
        {sorting::PairVariant::ShakerForward,
         1,
         2,
         {"hl 1",
          "hl 2",
          "below",
          "msg 1 COMPARE THESE TWO",
          "wait 1400",
          "poll",
          "msg 22 SWAP THEM",
          "wait 933",
          "erase 1",
          "erase 2",
          "wait 560",
          "hl 1",
          "wait 560",
          "hl 2",
          "wait 933",
          "erase 1",
          "erase 2",
          "bar 1",
          "bar 2",
          "counters",
          "wait 2800",
          "poll"}},
        // The backward pass works from the lower slot on the screen, k, up to k - 1.
        {sorting::PairVariant::ShakerBackward,
         1,
         2,
         {"hl 2",
          "hl 1",
          "below",
          "msg 1 COMPARE THESE TWO",
          "wait 1400",
          "poll",
          "msg 22 SWAP THEM",
          "wait 933",
          "erase 2",
          "erase 1",
          "wait 560",
          "hl 2",
          "wait 560",
          "hl 1",
          "wait 933",
          "erase 2",
          "erase 1",
          "bar 2",
          "bar 1",
          "counters",
          "wait 5600",
          "poll"}},
        {sorting::PairVariant::ImprovedBubble,
         1,
         2,
         {"hl 1",      "hl 2",     "below",    "msg 1 COMPARE THESE TWO,",
          "wait 1400", "poll",     "counters", "msg 22 SWAP THEM",
          "wait 933",  "erase 1",  "erase 2",  "wait 560",
          "hl 1",      "wait 560", "hl 2",     "wait 933",
          "erase 1",   "erase 2",  "bar 1",    "bar 2",
          "poll",      "counters"}},
        {sorting::PairVariant::Bubble,
         2,
         3,
         {"hl 2", "hl 3", "below", "msg 1 COMPARE THESE TWO", "wait 1400", "poll",
          "msg 22 NO NEED TO SWAP THIS PAIR", "wait 1400", "erase 2", "erase 3", "bar 2", "bar 3",
          "counters", "wait 2800", "poll"}},
    };
    for (const Case& c : cases) {
        // A new screen for each row, because an exchange changes the values: on a shared one the
        // second row would find slots 1 and 2 already in order. The screen is BubbleSort's for
        // each variant; the variant reaches PairStep as an argument.
        SortScreen screen(sorting::BubbleSort, FirstPairOut);
        std::vector<ScreenStep> steps;
        screen.session.steps = &steps;
        const sorting::PairResult result = sorting::PairStep(screen.session, c.a, c.b, c.variant);
        EXPECT_EQ(Describe(steps), c.steps) << static_cast<int>(c.variant) << " " << c.a;
        // No keys are scripted, so neither poll of the step has a reason to stop it.
        EXPECT_FALSE(result.stop);
        // The rows starting at slot 1 compare 2 with 1 and exchange; the row starting at slot 2
        // compares 1 with 3 and doesn't.
        EXPECT_EQ(result.exchanged, c.a == 1);
        EXPECT_EQ(screen.session.Compares, 1);
        EXPECT_EQ(screen.session.Swaps, c.a == 1 ? 1 : 0);
    }
}

// Shellsort's 28 exchanges on reversed data are 14 at gap 6, 6 at gap 2 and 8 at gap 1. At gap 6,
// four chains of three slots need 3 each and two chains of two need 1 each. Quicksort on sorted
// data splits down to 16 single slots, which takes 15 splits, and 15 + 16 gives the 31 calls.
// Equal values end in the first call, before any exchange.
TEST(SortMethods, MessagesOfTheKnownCasesWithTheirColumns) {
    struct Case {
        int method;
        Values values;
        const char* message; // "column:text"
        // An exact count; 0 requires that the message doesn't appear at all.
        int count;
    };
    // Selection sort on 16 values makes 15 passes; reversed data needs 8 exchanges, as each one
    // puts two values in place. The improved method takes 8 rounds with two placements each, hence
    // 16 on sorted data. Insertion sort on reversed data shifts 1 + 2 + ... + 15 = 120 elements.
    // The bubble sorts and the shaker end after one pass of 15 pairs when nothing was exchanged.
    const Case cases[] = {
        {sorting::SelectionSort, Sorted, "1:IT IS IN THE CORRECT SPOT SO WE MOVE ON", 15},
        {sorting::SelectionSort, Sorted, "1:SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST",
         0},
        {sorting::SelectionSort, Reverse, "1:SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST",
         8},
        {sorting::ImprovedSelectionSort, Sorted, "30:IT IS IN THE CORRECT SPOT SO WE MOVE ON", 16},
        {sorting::ImprovedSelectionSort, Reverse,
         "28:SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST", 8},
        {sorting::ImprovedSelectionSort, Reverse,
         "1:FIND THE SMALLEST AND LARGEST IN THIS (UNSORTED) SUB-ARRAY", 8},
        {sorting::InsertionSort, Sorted, "20:THESE TWO ARE IN THE CORRECT ORDER", 15},
        {sorting::InsertionSort, Reverse, "19:SAVE THIS ELEMENT ELSEWHERE", 15},
        {sorting::InsertionSort, Reverse, "47:AND PREPARE TO SHIFT A BLOCK", 15},
        {sorting::InsertionSort, Reverse, "1:SHIFT THIS ELEMENT", 120},
        {sorting::InsertionSort, Reverse, "1:REPLACE THE ONE WE SAVED IN THE EMPTY SPOT", 15},
        {sorting::BubbleSort, Sorted, "22:NO NEED TO SWAP THIS PAIR", 15},
        {sorting::BubbleSort, Sorted, "22:SWAP THEM", 0},
        {sorting::CocktailShaker, Sorted, "22:NO NEED TO SWAP THIS PAIR", 15},
        {sorting::ImprovedBubbleSort, Sorted, "22:NO NEED TO SWAP THIS PAIR", 15},
        {sorting::ImprovedBubbleSort, Sorted, "1:COMPARE THESE TWO,", 15},
        {sorting::ShellSort, Reverse, "22:SWAP THEM", 28},
        // One call per sub-range: 31 on sorted data, 16 of them single slots.
        {sorting::QuickSort, Sorted, "1:PREPARE TO QUICKSORT THIS SUB ARRAY,", 31},
        {sorting::QuickSort, Sorted, "1:ALL THE ELEMENTS ARE OF THE SAME SIZE, NO NEED TO SORT",
         16},
        {sorting::QuickSort, Equal, "1:PREPARE TO QUICKSORT THIS SUB ARRAY,", 1},
        {sorting::QuickSort, Equal, "1:ALL THE ELEMENTS ARE OF THE SAME SIZE, NO NEED TO SORT", 1},
        {sorting::QuickSort, Equal, "1:SWAP THESE TWO ELEMENTS", 0},
    };
    for (const Case& c : cases) {
        const Words messages = Messages(RunBody(c.method, c.values).steps);
        // Column and text are matched together, so the right words at another column count as
        // missing.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), c.message), c.count)
            << "method " << c.method << ": " << c.message;
    }
}

// The distance of the two slots of every pair step, in order, as gap and count.
std::vector<std::pair<int, int>> PairGaps(const std::vector<ScreenStep>& steps) {
    std::vector<std::pair<int, int>> gaps;
    // Starts at 2 because the body looks back two steps.
    for (std::size_t i = 2; i < steps.size(); ++i) {
        // A pair step opens with two highlighted bars and then clears the area below, so a
        // ClearBelow directly after a Bar marks one, and the two steps before it carry the slots.
        // If PairStep opened in another order, this reader would miss pairs or subtract the wrong
        // numbers.
        if (steps[i].kind == ScreenStep::ClearBelow && steps[i - 1].kind == ScreenStep::Bar) {
            const int gap = steps[i - 1].a - steps[i - 2].a;
            // Adds an entry whenever the gap changes, not one per distinct gap: a gap that came
            // back later would get a second entry, which is how the test also checks the order.
            if (gaps.empty() || gaps.back().first != gap) {
                gaps.push_back({gap, 0});
            }
            ++gaps.back().second;
        }
    }
    return gaps;
}

TEST(ShellSort, GapsSixTwoOne) {
    // Sorted data needs a single pass per gap, and a pass at gap g has 16 - g pairs: 10, 14 and
    // 15.
    const std::vector<std::pair<int, int>> expected = {{6, 10}, {2, 14}, {1, 15}};
    EXPECT_EQ(PairGaps(RunBody(sorting::ShellSort, Sorted).steps), expected);
}

// The slot highlighted right after the first "THIS IS THE LARGEST ELEMENT", and the message
// that follows it.
std::pair<int, std::string> FirstLargest(const std::vector<ScreenStep>& steps) {
    // The bound keeps steps[i + 1] inside the list.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        if (steps[i].kind == ScreenStep::Message &&
            steps[i].text == "THIS IS THE LARGEST ELEMENT") {
            for (std::size_t j = i + 1; j < steps.size(); ++j) {
                if (steps[j].kind == ScreenStep::Message) {
                    // Takes the step directly after the message to be the bar of the largest
                    // value, so its number is the slot.
                    return {steps[i + 1].a,
                            std::to_string(steps[j].a) + ":" + std::string(steps[j].text)};
                }
            }
        }
    }
    // There is no slot 0, so a missing message fails the comparison in the test.
    return {0, ""};
}

TEST(ImprovedSelectionSort, LargestInTheFrontSlotFollowsTheFirstExchange) {
    // 40 in slot 1: the exchange with the smallest carries it to the smallest's slot.
    const Values smallestInFive = {40, 9, 8, 7, 1, 6, 5, 4, 3, 2, 10, 11, 12, 13, 14, 15};
    // Here the smallest sits in slot 16, so the first exchange already carries 40 to the end and
    // no second one is needed.
    const Values smallestLast = {40, 9, 8, 7, 6, 5, 4, 3, 2, 10, 11, 12, 13, 14, 15, 1};
    const BodyRun five = RunBody(sorting::ImprovedSelectionSort, smallestInFive);
    // After slots 1 and 5 are exchanged, 40 stands in slot 5. A method still using the position it
    // found before the exchange would highlight slot 1, which now holds the smallest.
    EXPECT_EQ(
        FirstLargest(five.steps),
        std::make_pair(5, std::string("28:SWAP IT WITH THE LAST ELEMENT OF THE UNSORTED LIST")));
    const BodyRun last = RunBody(sorting::ImprovedSelectionSort, smallestLast);
    EXPECT_EQ(FirstLargest(last.steps),
              std::make_pair(16, std::string("30:IT IS IN THE CORRECT SPOT SO WE MOVE ON")));
}

TEST(QuickSort, PivotLabelFollowsThePivotThroughTheFirstExchange) {
    // Just the 5 and the 3 differ from the 9s, so the pivot's way can be followed: the first
    // exchange puts a 9 in slot 1 and the 5 in slot 16.
    const Values values = {5, 3, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    const BodyRun run = RunBody(sorting::QuickSort, values);
    std::vector<int> labels;
    for (const ScreenStep& step : run.steps) {
        if (step.kind == ScreenStep::PivotLabel) {
            labels.push_back(step.a);
        }
    }
    // Stops the test here when there are fewer than two labels, since the lines below index the
    // list.
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels[0], 1) << "the 5 of slot 1 is the pivot";
    EXPECT_EQ(labels[1], 16) << "the first pass exchanges slots 1 and 16";
    EXPECT_TRUE(run.completed);
}

TEST(SortMethods, F1StopsAtThePollThatSeesIt) {
    for (int method = 1; method <= sorting::MethodCount; ++method) {
        // Reversed data gives each method work to do, and the wait in the script holds F1 back
        // until the body is under way.
        const BodyRun run = RunBody(method, Reverse, "wait 20000 <F1>");
        EXPECT_FALSE(run.completed) << method;
        ASSERT_FALSE(run.steps.empty());
        // The poll that sees the key must be the last thing recorded: a bar, message or wait after
        // it would mean the method went on before returning.
        EXPECT_EQ(run.steps.back().kind, ScreenStep::Poll) << "nothing after it, method " << method;
    }
}

TEST(SortMethods, KeysBetweenTheSteps) {
    struct Case {
        const char* keys;
        int figure;
        int lastWaitMs;
    };
    // The pace starts at figure 5 with a Pause of 2800, and one arrow moves it by 1 and 700 ms.
    // Four Ups give 9 and 2800 - 4 * 700 = 0; two more change nothing, as 9 is the top. Six Downs
    // give -1 and 2800 + 6 * 700 = 7000.
    const Case cases[] = {
        {"", 5, 2800},
        {"wait 20000 \"x\"", 5, 2800}, // a letter is swallowed
        {"wait 20000 <Up> <Up> <Up> <Up>", 9, 0},
        {"wait 20000 <Up> <Up> <Up> <Up> <Up> <Up>", 9, 0},
        {"wait 20000 <Down> <Down> <Down> <Down> <Down> <Down>", -1, 7000},
    };
    // The run without keys is the yardstick: keys may change how long the waits are, but not how
    // many steps or compares there are. A wait of 0 ms is therefore still recorded as a step.
    const BodyRun plain = RunBody(sorting::BubbleSort, Reverse);
    for (const Case& c : cases) {
        const BodyRun run = RunBody(sorting::BubbleSort, Reverse, c.keys);
        EXPECT_TRUE(run.completed) << c.keys;
        EXPECT_EQ(run.lastSpeedFigure, c.figure) << c.keys;
        // A bubble pair step closes with a wait of the full Pause, so the last wait shows the pace
        // in force at the end.
        EXPECT_EQ(Waits(run.steps).back(), c.lastWaitMs) << c.keys;
        EXPECT_EQ(Describe(run.steps).size(), Describe(plain.steps).size()) << c.keys;
        EXPECT_EQ(run.compares, plain.compares) << c.keys;
    }
}

} // namespace
