// The frame every method runs in: the input, the sort screen, the animation, and after a
// completed run a closing pause and the cost table.
#include <cassert>

#include "platform/console.h"
#include "platform/graph.h"
#include "topics/sorting/costs.h"
#include "topics/sorting/input.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/section.h"
#include "topics/sorting/sort_screen.h"

namespace topics::sorting {

namespace {
constexpr int ImprovedSelectionClosingMs = 1500;
constexpr int ClosingPauses = 5;

using Demo = bool (*)(SortSession& session);
// Methods 1..MethodCount in the order of Method.
constexpr Demo MethodDemos[MethodCount] = {
    SelectionSortDemo,      ImprovedSelectionSortDemo,
    InsertionSortDemo,      BubbleSortDemo,
    CocktailShakerDemo,     ShellSortDemo,
    ImprovedBubbleSortDemo, QuickSortDemo,
};
// Methods count from 1 and the table from 0, hence the - 1. Reordering either the enumeration or
// the table alone stops the build instead of running the wrong animation.
static_assert(MethodDemos[SelectionSort - 1] == SelectionSortDemo &&
              MethodDemos[ImprovedSelectionSort - 1] == ImprovedSelectionSortDemo &&
              MethodDemos[InsertionSort - 1] == InsertionSortDemo &&
              MethodDemos[BubbleSort - 1] == BubbleSortDemo &&
              MethodDemos[CocktailShaker - 1] == CocktailShakerDemo &&
              MethodDemos[ShellSort - 1] == ShellSortDemo &&
              MethodDemos[ImprovedBubbleSort - 1] == ImprovedBubbleSortDemo &&
              MethodDemos[QuickSort - 1] == QuickSortDemo);
} // namespace

// The assertion disappears in builds with NDEBUG, so callers must keep method within
// 1..MethodCount themselves; 0 would index before the table.
bool RunMethodBody(SortSession& session, int method) {
    assert(method >= 1 && method <= MethodCount);
    return MethodDemos[method - 1](session);
}

// The values are sorted in place, so every run asks for its input again. Method and bar unit are
// set before the sort screen starts, and the counters are zeroed before the first step counts.
void RunSortMethod(SortSession& session, int method) {
    ChooseSortInput(session);
    session.sortMethod = method;
    session.barUnit = method == QuickSort ? QuickSortBarUnitPx : BarUnitPx;
    StartSortScreen(session);
    session.Compares = 0;
    session.Swaps = 0;
    // False means the user stopped the run: the counts are then partial, so no cost table is
    // shown. The graphics screen ends up cleared either way, since ShowSortCosts clears it itself.
    if (RunMethodBody(session, method)) {
        // The improved selection sort waits a fixed time; the others follow the chosen pace, so a
        // pauseMs of 200 gives 1000 ms.
        platform::console::Delay(method == ImprovedSelectionSort
                                     ? ImprovedSelectionClosingMs
                                     : ClosingPauses * session.pace.pauseMs);
        ShowSortCosts(session);
    } else {
        platform::graph::ClearDevice();
    }
    // Reached after a stopped run too, so the quicksort's unit never stays in the session.
    session.barUnit = BarUnitPx;
}

} // namespace topics::sorting
