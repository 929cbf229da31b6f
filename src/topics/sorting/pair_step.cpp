// The compare-and-exchange step of the bubble sorts, the cocktail shaker and Shellsort.
#include "topics/sorting/methods.h"
#include "topics/sorting/steps.h"

namespace topics::sorting {

PairResult PairStep(SortSession& session, int a, int b, PairVariant variant) {
    const bool backward = variant == PairVariant::ShakerBackward;
    const bool improved = variant == PairVariant::ImprovedBubble;
    // These two set only the drawing order; comparing and storing use a and b. A backward step on
    // slots 4 and 5 draws 5 first, yet the smaller value still goes to 4.
    const int first = backward ? b : a;
    const int second = backward ? a : b;
    PairResult result;

    Highlight(session, first);
    Highlight(session, second);
    ClearBelowBars(session);
    Message(session, 1, improved ? "COMPARE THESE TWO," : "COMPARE THESE TWO");
    Wait(session, 2);
    // A stop here comes before anything is counted or moved.
    if (Poll(session)) {
        result.stop = true;
        return result;
    }
    ++session.Compares;
    if (improved) {
        Counters(session);
    }
    const std::int16_t valueA = session.values.Get(a);
    const std::int16_t valueB = session.values.Get(b);
    // Equal values must stay put: the improved bubble sort repeats until a pass exchanges nothing,
    // and swapping an equal pair on every pass would keep it running forever.
    if (valueA > valueB) {
        Message(session, 22, "SWAP THEM");
        Wait(session, 3);
        // The old bars are erased while the slots still hold the values they were drawn for.
        EraseBar(session, first);
        EraseBar(session, second);
        session.values.Set(a, valueB);
        session.values.Set(b, valueA);
        Wait(session, 5);
        Highlight(session, first);
        Wait(session, 5);
        if (variant == PairVariant::Bubble) {
            Wait(session, 5);
        }
        Highlight(session, second);
        Wait(session, 3);
        Settle(session, first, second);
        ++session.Swaps;
        result.exchanged = true;
    } else {
        Message(session, 22, "NO NEED TO SWAP THIS PAIR");
        Wait(session, 2);
        Settle(session, first, second);
    }

    // The counters are drawn a second time here to include the swap, but not after a stop. The
    // other variants draw them before their last poll, so stop and exchanged can both be true.
    if (improved) {
        result.stop = Poll(session);
        if (!result.stop) {
            Counters(session);
        }
        return result;
    }
    Counters(session);
    Wait(session, 1, backward ? 2 : 1);
    result.stop = Poll(session);
    return result;
}

} // namespace topics::sorting
