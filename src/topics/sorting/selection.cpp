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

// The end of an exchange after its poll: a pause, both bars back to normal, one swap.
void FinishExchange(SortSession& session, int to, int from) {
    Wait(session, 1);
    Settle(session, to, from);
    ++session.swaps;
}

// The value at slot is where it belongs; false when the poll saw F1.
bool MoveOn(SortSession& session, int column, int slot) {
    Message(session, column, CorrectSpot);
    if (Poll(session)) {
        return false;
    }
    Wait(session, 2);
    Unhighlight(session, slot);
    return true;
}
} // namespace

bool SelectionSortDemo(SortSession& session) {
    for (int i = 1; i < SlotCount; ++i) {
        Message(session, 1, "FIND THE SMALLEST IN THIS (UNSORTED) SUB-ARRAY");
        for (int k = i; k <= SlotCount; ++k) {
            Highlight(session, k);
        }
        Wait(session, 1);
        if (Poll(session)) {
            return false;
        }
        // The whole scan is counted at once; the first of equal smallest values wins.
        std::int16_t smallest = session.values.Get(i);
        int m = i;
        for (int j = i + 1; j <= SlotCount; ++j) {
            ++session.compares;
            if (session.values.Get(j) < smallest) {
                smallest = session.values.Get(j);
                m = j;
            }
        }
        for (int k = i + 1; k <= SlotCount; ++k) {
            Unhighlight(session, k);
        }
        Message(session, 1, "THIS IS THE SMALLEST ELEMENT");
        Highlight(session, m);
        Wait(session, 2);
        if (m == i) {
            if (!MoveOn(session, 1, i)) {
                return false;
            }
        } else {
            Message(session, 1, "SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST");
            Exchange(session, m, smallest, i);
            if (Poll(session)) {
                return false;
            }
            FinishExchange(session, i, m);
        }
        Counters(session);
        if (Poll(session)) {
            return false;
        }
    }
    return true;
}

bool ImprovedSelectionSortDemo(SortSession& session) {
    for (int i = 1, last = SlotCount; i < last; ++i, --last) {
        ClearBelowBars(session);
        Message(session, 1, "FIND THE SMALLEST AND LARGEST IN THIS (UNSORTED) SUB-ARRAY");
        for (int k = i; k <= last; ++k) {
            Highlight(session, k);
        }
        Wait(session, 1);
        if (Poll(session)) {
            return false;
        }
        // Ties keep the earlier choice, so equal values never move the largest off slot last.
        std::int16_t smallest = session.values.Get(i);
        int m = i;
        std::int16_t largest = session.values.Get(last);
        int g = last;
        for (int j = i; j <= last; ++j) {
            session.compares += 2;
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
        for (int k = i + 1; k < last; ++k) {
            Unhighlight(session, k);
        }

        ClearBelowBars(session);
        Message(session, 1, "THIS IS THE SMALLEST ELEMENT");
        Highlight(session, m);
        Wait(session, 2);
        if (m == i) {
            if (!MoveOn(session, 30, i)) {
                return false;
            }
        } else {
            Message(session, 28, "SWAP IT WITH THE FIRST ELEMENT OF THE UNSORTED LIST");
            Exchange(session, m, smallest, i);
            if (Poll(session)) {
                return false;
            }
            FinishExchange(session, i, m);
        }

        ClearBelowBars(session);
        Message(session, 1, "THIS IS THE LARGEST ELEMENT");
        Highlight(session, g);
        Wait(session, 2);
        if (g == last) {
            if (!MoveOn(session, 30, last)) {
                return false;
            }
        } else {
            Message(session, 28, "SWAP IT WITH THE LAST ELEMENT OF THE UNSORTED LIST");
            Exchange(session, g, largest, last);
            if (Poll(session)) {
                return false;
            }
            FinishExchange(session, last, g);
        }
        Counters(session);
        if (Poll(session)) {
            return false;
        }
    }
    return true;
}

} // namespace topics::sorting
