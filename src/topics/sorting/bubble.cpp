// The exchange sorts built on the pair step: bubble sort (method 4), the cocktail shaker
// (method 5), which runs forward and backward passes over a shrinking range, and the improved
// bubble sort (method 7), whose passes end at the last exchange of the pass before.
#include "topics/sorting/methods.h"

namespace topics::sorting {

namespace {
constexpr int MaxShakerRounds = 16; // never reached on sixteen values

// A pass of pair steps; `slot` is where the last exchange was, 0 when there was none.
struct Pass {
    bool stop = false;
    int slot = 0;
};

// Pair steps from slot `from` to slot `to` by step (+1 or -1): going forward each on (s, s + 1),
// going backward each on (s - 1, s); the pass's slot is the last s whose pair was exchanged.
Pass PairPass(SortSession& session, int from, int to, int step, PairVariant variant) {
    Pass pass;
    for (int s = from; step > 0 ? s <= to : s >= to; s += step) {
        const PairResult result =
            step > 0 ? PairStep(session, s, s + 1, variant) : PairStep(session, s - 1, s, variant);
        if (result.stop) {
            pass.stop = true;
            return pass;
        }
        if (result.exchanged) {
            pass.slot = s;
        }
    }
    return pass;
}

Pass ShakerForwardPass(SortSession& session, int lo, int hi) {
    return PairPass(session, lo, hi, 1, PairVariant::ShakerForward);
}

Pass ShakerBackwardPass(SortSession& session, int lo, int hi) {
    return PairPass(session, hi, lo, -1, PairVariant::ShakerBackward);
}
} // namespace

bool BubbleSortDemo(SortSession& session) {
    bool exchanged = true;
    for (int last = SlotCount; exchanged && last >= 2; --last) {
        const Pass pass = PairPass(session, 1, last - 1, 1, PairVariant::Bubble);
        if (pass.stop) {
            return false;
        }
        exchanged = pass.slot != 0;
    }
    return true;
}

bool CocktailShakerDemo(SortSession& session) {
    int lo = 1;
    int hi = SlotCount;
    for (int round = 0; round < MaxShakerRounds; ++round) {
        const Pass forward = ShakerForwardPass(session, lo, hi - 1);
        if (forward.stop) {
            return false;
        }
        hi = forward.slot;
        if (forward.slot == 0) {
            break;
        }
        const Pass backward = ShakerBackwardPass(session, lo + 1, hi);
        if (backward.stop) {
            return false;
        }
        lo = backward.slot;
        if (backward.slot == 0) {
            break;
        }
    }
    return true;
}

bool ImprovedBubbleSortDemo(SortSession& session) {
    int bound = SlotCount - 1;
    do {
        const Pass pass = PairPass(session, 1, bound, 1, PairVariant::ImprovedBubble);
        if (pass.stop) {
            return false;
        }
        bound = pass.slot;
    } while (bound != 0);
    return true;
}

} // namespace topics::sorting
