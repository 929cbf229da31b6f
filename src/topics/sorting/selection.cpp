// Selection sort (method 1) and the improved selection sort (method 2), which places the
// smallest and the largest of the unsorted part in each pass.
#include "topics/sorting/methods.h"
#include "topics/sorting/steps.h"

namespace topics::sorting {

namespace {
constexpr std::string_view CorrectSpot = "IT IS IN THE CORRECT SPOT SO WE MOVE ON";

// The value found at slot `from` goes to slot `to`, the one at `to` to `from`: each bar is
// erased and redrawn highlighted with its new value in turn, then both settle.
void Exchange(SortSession& session, int from, std::int16_t found, int to) {
    EraseBar(session, from);
    Wait(session, 3);
    session.values.Set(from, session.values.Get(to));
    Highlight(session, from);
    Wait(session, 3);
    EraseBar(session, to);
    Wait(session, 3);
    session.values.Set(to, found);
    Highlight(session, to);
}

// The scan of the unsorted part, slots first..last highlighted under message; false when a
// poll saw F1.
bool ShowUnsorted(SortSession& session, std::string_view message, int first, int last) {
    Message(session, 1, message);
    HighlightRange(session, first, last);
    Wait(session, 1);
    return !Poll(session);
}

// How a method announces the value it found and where it goes.
struct Placing {
    std::string_view found; // "THIS IS THE SMALLEST ELEMENT", at column 1
    int inPlaceColumn;      // of "IT IS IN THE CORRECT SPOT SO WE MOVE ON"
    int swapColumn;
    std::string_view swap;
};

constexpr std::string_view Smallest = "THIS IS THE SMALLEST ELEMENT";
constexpr std::string_view SwapFirst = "SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST";
constexpr Placing SmallestToFront = {Smallest, 1, 1, SwapFirst};
// The improved sort writes its replies further right.
constexpr Placing SmallestToFrontOfTwo = {Smallest, 30, 28, SwapFirst};
constexpr Placing LargestToBack = {"THIS IS THE LARGEST ELEMENT", 30, 28,
                                   "SWAP IT WITH THE LAST ELEMENT OF THE UNSORTED LIST"};

// Shows the value found at slot `from` and moves it into slot `to` unless it is there already;
// false when a poll saw F1.
bool Place(SortSession& session, const Placing& placing, int from, std::int16_t found, int to) {
    Message(session, 1, placing.found);
    Highlight(session, from);
    Wait(session, 2);
    if (from == to) {
        Message(session, placing.inPlaceColumn, CorrectSpot);
        if (Poll(session)) {
            return false;
        }
        Wait(session, 2);
        Unhighlight(session, to);
        return true;
    }
    Message(session, placing.swapColumn, placing.swap);
    Exchange(session, from, found, to);
    if (Poll(session)) {
        return false;
    }
    Wait(session, 1);
    Settle(session, to, from);
    ++session.Swaps;
    return true;
}
} // namespace

bool SelectionSortDemo(SortSession& session) {
    for (int i = 1; i < SlotCount; ++i) {
        if (!ShowUnsorted(session, "FIND THE SMALLEST IN THIS (UNSORTED) SUB-ARRAY", i,
                          SlotCount)) {
            return false;
        }
        // The whole scan is counted at once; the first of equal smallest values wins.
        std::int16_t smallest = session.values.Get(i);
        int m = i;
        for (int j = i + 1; j <= SlotCount; ++j) {
            ++session.Compares;
            if (session.values.Get(j) < smallest) {
                smallest = session.values.Get(j);
                m = j;
            }
        }
        UnhighlightRange(session, i + 1, SlotCount);
        if (!Place(session, SmallestToFront, m, smallest, i)) {
            return false;
        }
        if (CountAndPoll(session)) {
            return false;
        }
    }
    return true;
}

bool ImprovedSelectionSortDemo(SortSession& session) {
    for (int i = 1, last = SlotCount; i < last; ++i, --last) {
        ClearBelowBars(session);
        if (!ShowUnsorted(session, "FIND THE SMALLEST AND LARGEST IN THIS (UNSORTED) SUB-ARRAY", i,
                          last)) {
            return false;
        }
        // Ties keep the earlier choice, so equal values never move the largest off slot last.
        std::int16_t smallest = session.values.Get(i);
        int m = i;
        std::int16_t largest = session.values.Get(last);
        int g = last;
        for (int j = i; j <= last; ++j) {
            session.Compares += 2;
            const std::int16_t value = session.values.Get(j);
            if (value < smallest) {
                smallest = value;
                m = j;
            }
            if (value > largest) {
                largest = value;
                g = j;
            }
        }
        if (g == i) {
            g = m; // the first exchange carries the largest from slot i to slot m
        }
        UnhighlightRange(session, i + 1, last - 1);

        ClearBelowBars(session);
        if (!Place(session, SmallestToFrontOfTwo, m, smallest, i)) {
            return false;
        }
        ClearBelowBars(session);
        if (!Place(session, LargestToBack, g, largest, last)) {
            return false;
        }
        if (CountAndPoll(session)) {
            return false;
        }
    }
    return true;
}

} // namespace topics::sorting
