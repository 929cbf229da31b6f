// One visit to the sorting section: the values, the method being animated, its counters, the
// pace of its steps and the bar geometry of the graphics mode. A test may ask for a record of
// every drawing, message, wait and key poll of a run.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/arrow_pace.h"
#include "topics/sorting/values.h"

namespace topics::sorting {

// The methods by their number in the section's menu.
enum Method : int {
    SelectionSort = 1,
    ImprovedSelectionSort = 2,
    InsertionSort = 3,
    BubbleSort = 4,
    CocktailShaker = 5,
    ShellSort = 6,
    ImprovedBubbleSort = 7,
    QuickSort = 8,
};
constexpr int MethodCount = 8;

// The titles of the sort screen, by method.
constexpr std::string_view MethodTitles[MethodCount + 1] = {
    "",
    "SELECTION SORT",
    "IMPROVED SELECTION SORT",
    "INSERTION SORT",
    "BUBBLESORT",
    "COCKTAIL SHAKER",
    "SHELLSORT",
    "IMPROVED BUBBLESORT",
    "QUICKSORT",
};

constexpr int BarUnitPx = 13;          // bar length per unit of value
constexpr int QuickSortBarUnitPx = 12; // leaves room for the pivot label

// What a run did on the screen, step by step, in the words the methods are described in.
struct ScreenStep {
    enum Kind { Bar, Erase, ClearBelow, Message, Wait, Poll, Counters, PivotLabel };
    Kind kind;
    int a = 0; // Bar, Erase, PivotLabel: the slot; Message: the column; Wait: milliseconds
    bool highlighted = false; // Bar
    std::string_view text;    // Message
};

struct SortSession {
    SortValues values;
    int sortMethod = SelectionSort;
    toolkit::ArrowPace initialPace; // set by the welcome screen for the whole visit
    toolkit::ArrowPace pace;        // reset from initialPace by every run
    int Compares = 0;
    int Swaps = 0; // element moves for the insertion sort
    int barUnit = BarUnitPx;
    int barHeight = 22; // pixels, by graphics mode
    int barSpacing = 5; // added to CharHeight between bar slots, by graphics mode
    std::vector<ScreenStep>* steps = nullptr; // when set, every step of a run is appended
};

inline void Record(SortSession& session, ScreenStep::Kind kind, int a = 0, bool highlighted = false,
                   std::string_view text = {}) {
    if (session.steps != nullptr) {
        session.steps->push_back(ScreenStep{kind, a, highlighted, text});
    }
}

} // namespace topics::sorting
