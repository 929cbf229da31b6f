// The exchange sorts built on the pair step: bubble sort (method 4), the cocktail shaker
// (method 5), which runs forward and backward passes over a shrinking range, and the improved
// bubble sort (method 7), whose passes end at the last exchange of the pass before.
#include "topics/sorting/methods.h"

namespace topics::sorting {

namespace {
constexpr int MaxShakerRounds = 16; // never reached on sixteen values

// A pass of the shaker; `slot` is where the last exchange was, 0 when there was none.
struct Pass {
    bool stop = false;
    int slot = 0;
};

Pass ShakerForwardPass(SortSession& session, int lo, int hi) {
    Pass pass;
    for (int i = lo; i <= hi; ++i) {
        const PairResult step = PairStep(session, i, i + 1, PairVariant::ShakerForward);
        if (step.stop) {
            pass.stop = true;
            return pass;
        }
        if (step.exchanged) {
            pass.slot = i;
        }
    }
    return pass;
}

Pass ShakerBackwardPass(SortSession& session, int lo, int hi) {
    Pass pass;
    for (int k = hi; k >= lo; --k) {
        const PairResult step = PairStep(session, k - 1, k, PairVariant::ShakerBackward);
        if (step.stop) {
            pass.stop = true;
            return pass;
        }
        if (step.exchanged) {
            pass.slot = k;
        }
    }
    return pass;
}
} // namespace

bool BubbleSortDemo(SortSession& session) {
    bool exchanged = true;
    for (int last = SlotCount; exchanged && last >= 2; --last) {
        exchanged = false;
        for (int i = 1; i < last; ++i) {
            const PairResult step = PairStep(session, i, i + 1, PairVariant::Bubble);
            if (step.stop) {
                return false;
            }
            exchanged = exchanged || step.exchanged;
        }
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
    int last = 0;
    do {
        last = 0;
        for (int i = 1; i <= bound; ++i) {
            const PairResult step = PairStep(session, i, i + 1, PairVariant::ImprovedBubble);
            if (step.stop) {
                return false;
            }
            if (step.exchanged) {
                last = i;
            }
        }
        bound = last;
    } while (last != 0);
    return true;
}

} // namespace topics::sorting
