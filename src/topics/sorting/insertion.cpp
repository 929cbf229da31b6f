// Insertion sort (method 3): a value smaller than the one before it is saved, the block of
// greater values before it shifts one slot down the screen, and the saved value fills the gap.
// Swaps counts element moves here: the save, every shift and the replacement.
#include "topics/sorting/methods.h"
#include "topics/sorting/steps.h"

namespace topics::sorting {

bool InsertionSortDemo(SortSession& session) {
    SortValues& values = session.values;
    for (int i = 1; i < SlotCount; ++i) {
        Highlight(session, i);
        Highlight(session, i + 1);
        ClearBelowBars(session);
        Message(session, 1, "COMPARE THESE TWO");
        Wait(session, 2);
        if (Poll(session)) {
            return false;
        }
        ++session.Compares;
        if (values.Get(i) > values.Get(i + 1)) {
            Unhighlight(session, i);
            Message(session, 19, "SAVE THIS ELEMENT ELSEWHERE");
            ++session.Swaps;
            Wait(session, 1);
            EraseBar(session, i + 1);
            Message(session, 47, "AND PREPARE TO SHIFT A BLOCK");
            Wait(session, 1);
            ClearBelowBars(session);
            const std::int16_t saved = values.Get(i + 1);
            int j = i;
            // The first test repeats the comparison above; the one that ends the loop is not
            // counted, and slot 0 is never read.
            while (j >= 1 && values.Get(j) > saved) {
                Highlight(session, j);
                Message(session, 1, "SHIFT THIS ELEMENT");
                Wait(session, 2);
                values.Set(j + 1, values.Get(j));
                Highlight(session, j + 1);
                Wait(session, 2);
                Unhighlight(session, j + 1);
                EraseBar(session, j); // slot j is now the empty spot
                --j;
                if (Poll(session)) {
                    return false;
                }
                ++session.Compares;
                ++session.Swaps;
                Counters(session);
            }
            ClearBelowBars(session);
            Message(session, 1, "REPLACE THE ONE WE SAVED IN THE EMPTY SPOT");
            ++session.Swaps;
            Wait(session, 1);
            values.Set(j + 1, saved);
            DrawBar(session, j + 1, false);
        } else {
            Message(session, 20, "THESE TWO ARE IN THE CORRECT ORDER");
            Wait(session, 1);
            Settle(session, i, i + 1);
        }
        Counters(session);
        Wait(session, 2);
        if (Poll(session)) {
            return false;
        }
    }
    return true;
}

} // namespace topics::sorting
