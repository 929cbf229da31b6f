// Shellsort (method 6): insertion by pair steps over the gaps 6, 2 and 1, each value sinking
// towards the front in steps of the gap while it is smaller than the one a gap before it.
#include "topics/sorting/methods.h"

namespace topics::sorting {

bool ShellSortDemo(SortSession& session) {
    int gap = SlotCount;
    do {
        gap = (gap + 2) / 3;
        for (int i = gap + 1; i <= SlotCount; ++i) {
            int j = i - gap;
            while (j > 0) {
                // Shellsort paces its pair steps as the bubble sort does.
                const PairResult step = PairStep(session, j, j + gap, PairVariant::Bubble);
                if (step.stop) {
                    return false;
                }
                j = step.exchanged ? j - gap : 0;
            }
        }
    } while (gap > 1);
    return true;
}

} // namespace topics::sorting
