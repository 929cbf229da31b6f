// Quicksort (method 8): each sub-range takes the larger of its first two different values as
// the pivot, is partitioned by two cursors that exchange and scan towards each other, and the
// two parts are sorted in turn. The label "PIVOT" follows the pivot element beside the bars.
#include "platform/graph.h"
#include "toolkit/screen.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/steps.h"

namespace topics::sorting {

namespace {
constexpr int LabelLeft = 490;
constexpr int LabelRight = 535;

// What the recursion levels share for one run.
struct QuickRun {
    SortSession& session;
    int pivotSlot = 0; // the pivot element of the partition in progress
    int labelSlot = 1; // where "PIVOT" stands
    bool stop = false;
};

void ShowPivotLabel(QuickRun& run, int slot) {
    namespace graph = platform::graph;
    Record(run.session, ScreenStep::PivotLabel, slot);
    const int oldTop = SlotTop(run.session, run.labelSlot);
    toolkit::ClearGraphBox(LabelLeft, oldTop, LabelRight, oldTop + run.session.barHeight);
    graph::DrawText(LabelLeft, SlotTop(run.session, slot), "PIVOT");
    run.labelSlot = slot;
}

// The slot of the larger of the first two different values from lo on; 0 when all the values
// of the range are equal. One comparison per value examined.
int FindPivot(SortSession& session, int lo, int hi) {
    const std::int16_t first = session.values.Get(lo);
    int result = 0;
    for (int k = lo + 1; k <= hi && result == 0; ++k) {
        ++session.Compares;
        const std::int16_t value = session.values.Get(k);
        if (value > first) {
            result = k;
        } else if (value < first) {
            result = lo;
        }
    }
    return result;
}

// The exchange at the head of a pass, with the pivot element tracked through it.
bool ExchangeCursors(QuickRun& run, int i, int j) {
    SortSession& session = run.session;
    Highlight(session, i);
    Highlight(session, j);
    Message(session, 1, "SWAP THESE TWO ELEMENTS");
    Wait(session, 1);
    if (Poll(session)) {
        return false;
    }
    if (run.pivotSlot == i) {
        run.pivotSlot = j;
    } else if (run.pivotSlot == j) {
        run.pivotSlot = i;
    }
    EraseBar(session, i);
    EraseBar(session, j);
    const std::int16_t valueI = session.values.Get(i);
    session.values.Set(i, session.values.Get(j));
    session.values.Set(j, valueI);
    Wait(session, 5);
    Highlight(session, i);
    Wait(session, 5);
    Wait(session, 5);
    Highlight(session, j);
    Wait(session, 3);
    Settle(session, i, j);
    ShowPivotLabel(run, run.pivotSlot);
    Wait(session, 2);
    ++session.Swaps;
    return !CountAndPoll(session);
}

// Moves the cursor at slot one step at a time by `direction` while `goOn` holds for the value
// it points to, and never past the other cursor; false when a poll saw F1.
template <typename GoOn>
bool Scan(QuickRun& run, int& cursor, int direction, const int& other, GoOn goOn) {
    SortSession& session = run.session;
    auto inRange = [&] { return direction > 0 ? cursor < other : other < cursor; };
    while (inRange() && goOn(session.values.Get(cursor))) {
        Unhighlight(session, cursor);
        cursor += direction;
        Highlight(session, cursor);
        Message(session, 1, "COMPARE THIS ONE TO THE PIVOT");
        Wait(session, 2);
        Unhighlight(session, cursor);
        ++session.Compares;
        if (CountAndPoll(session)) {
            return false;
        }
    }
    ++session.Compares; // the test that ended the scan
    Highlight(session, cursor);
    Message(session, 1, "THIS IS AS FAR AS WE CAN GO");
    Counters(session);
    return true;
}

// Rearranges lo..hi into values below pivot, then values of at least pivot; returns the slot
// where the second part starts (lo < k <= hi), or 0 after a stop.
int PartitionRange(QuickRun& run, int lo, int hi, std::int16_t pivot) {
    SortSession& session = run.session;
    int i = lo;
    int j = hi;
    do {
        if (!ExchangeCursors(run, i, j)) {
            return 0;
        }
        Highlight(session, i);
        Message(session, 1, "STARTING HERE WE MOVE DOWN UNTIL WE POINT TO AN ELEMENT >= ");
        Wait(session, 1);
        if (!Scan(run, i, +1, j, [pivot](std::int16_t v) { return v < pivot; })) {
            return 0;
        }
        Wait(session, 2);
        if (Poll(session)) {
            return 0;
        }
        Highlight(session, j);
        Message(session, 1, "STARTING HERE WE MOVE UP UNTIL WE POINT TO AN ELEMENT < ");
        Wait(session, 1);
        if (!Scan(run, j, -1, i, [pivot](std::int16_t v) { return v >= pivot; })) {
            return 0;
        }
        Wait(session, 1);
        if (Poll(session)) {
            return 0;
        }
    } while (i < j);
    Settle(session, i, j);
    Message(session, 1, "THE SUB-ARRAY IS NOW CORRECTLY PARTITIONED");
    Wait(session, 1);
    if (Poll(session)) {
        return 0;
    }
    return i;
}

// Redraws the neighbours of lo..hi in normal style, the one below the range first when
// belowFirst is set.
void SettleNeighbours(SortSession& session, int lo, int hi, bool belowFirst) {
    if (belowFirst && hi != SlotCount) {
        Unhighlight(session, hi + 1);
    }
    if (lo != 1) {
        Unhighlight(session, lo - 1);
    }
    if (!belowFirst && hi != SlotCount) {
        Unhighlight(session, hi + 1);
    }
}

void QuickSortRange(QuickRun& run, int lo, int hi) {
    SortSession& session = run.session;
    if (run.stop) {
        return;
    }
    HighlightRange(session, lo, hi);
    Message(session, 1, "PREPARE TO QUICKSORT THIS SUB ARRAY,");
    Wait(session, 1);
    if (Poll(session)) {
        run.stop = true;
        return;
    }
    UnhighlightRange(session, lo, hi);
    Wait(session, 1);
    Message(session, 1, "CHOOSE THE LARGER OF THE UPPERMOST TWO ELEMENTS FOR A PIVOT");
    Wait(session, 1);
    run.pivotSlot = FindPivot(session, lo, hi);
    Counters(session);
    if (run.pivotSlot == 0) {
        Message(session, 1, "ALL THE ELEMENTS ARE OF THE SAME SIZE, NO NEED TO SORT");
        Wait(session, 1);
        SettleNeighbours(session, lo, hi, true);
        return;
    }
    const std::int16_t pivot = session.values.Get(run.pivotSlot);
    Message(session, 1, "THIS WILL BE OUR PIVOT");
    ShowPivotLabel(run, run.pivotSlot);
    Wait(session, 1);
    Message(session, 1, "WE NOW PROCEED TO PARTITION THE SUB-ARRAY");
    Wait(session, 1);
    const int k = PartitionRange(run, lo, hi, pivot);
    if (k == 0) {
        run.stop = true;
        return;
    }
    HighlightRange(session, lo, k - 1);
    Message(session, 1, "ALL OF THESE ELEMENTS ARE < PIVOT");
    Wait(session, 1);
    UnhighlightRange(session, lo, k - 1);
    HighlightRange(session, k, hi);
    ShowPivotLabel(run, run.pivotSlot);
    Message(session, 1, "ALL OF THESE ELEMENTS ARE >= PIVOT");
    Wait(session, 1);
    UnhighlightRange(session, k, hi);
    SettleNeighbours(session, lo, hi, false);
    QuickSortRange(run, lo, k - 1);
    QuickSortRange(run, k, hi);
}
} // namespace

bool QuickSortDemo(SortSession& session) {
    QuickRun run{session};
    QuickSortRange(run, 1, SlotCount);
    return !run.stop;
}

} // namespace topics::sorting
