// The frame every method runs in: the input, the sort screen, the animation, and after a
// completed run a closing pause and the cost table.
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
} // namespace

bool RunMethodBody(SortSession& session, int method) {
    switch (method) {
    case SelectionSort:
        return SelectionSortDemo(session);
    case ImprovedSelectionSort:
        return ImprovedSelectionSortDemo(session);
    case InsertionSort:
        return InsertionSortDemo(session);
    case BubbleSort:
        return BubbleSortDemo(session);
    case CocktailShaker:
        return CocktailShakerDemo(session);
    case ShellSort:
        return ShellSortDemo(session);
    case ImprovedBubbleSort:
        return ImprovedBubbleSortDemo(session);
    default:
        return QuickSortDemo(session);
    }
}

void RunSortMethod(SortSession& session, int method) {
    ChooseSortInput(session);
    session.sortMethod = method;
    session.barUnit = method == QuickSort ? QuickSortBarUnitPx : BarUnitPx;
    StartSortScreen(session);
    session.Compares = 0;
    session.Swaps = 0;
    if (RunMethodBody(session, method)) {
        platform::console::Delay(method == ImprovedSelectionSort
                                     ? ImprovedSelectionClosingMs
                                     : ClosingPauses * session.pace.pauseMs);
        ShowSortCosts(session);
    } else {
        platform::graph::ClearDevice();
    }
    session.barUnit = BarUnitPx;
}

} // namespace topics::sorting
