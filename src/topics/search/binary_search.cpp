// The binary search animated: the middle of the part still searched, the comparison with the
// token, the blink, and the half discarded, until the two bounds are neighbours.
#include "topics/search/binary_search.h"

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/search/input.h"
#include "topics/search/screen.h"

namespace topics::search {

namespace console = platform::console;
namespace graph = platform::graph;
namespace colours = platform::colours;

namespace {
constexpr int BlinkCount = 3;
constexpr const char* FoundMessage = "TOKEN IS FOUND            ";

void Wait(int ms) { console::Delay(ms); }

// The pause, a poll of the keys (true: F1, the run ends) and the counters.
bool PauseAndPoll(SearchSession& session) {
    graph::SetColour(colours::Magenta);
    Wait(session.pace.pauseMs);
    if (toolkit::PollArrowKeys(session.pace)) {
        return true;
    }
    ShowSearchCounters(session);
    return false;
}

// Stopped makes RunBinarySearch return at once, without the end display or the key wait; Found and
// Continue both go back to its loop test.
enum class StepEnd { Continue, Found, Stopped };

// One halving of the part still searched.
StepEnd SearchStep(SearchSession& session) {
    DrawSearchHeader();
    ShowSearchMessage("FIND MIDDLE OF THIS PART OF THE LIST.", colours::LightGreen);
    if (PauseAndPoll(session)) {
        return StepEnd::Stopped;
    }
    DrawWordList(session, session.lo, session.hi);
    // The caller's loop ensures lo + 1 < hi, so the truncated middle lies strictly between the
    // bounds: 1 and 16 give 8, then 8 and 16 give 12. Either assignment of mid below therefore
    // narrows the part.
    const int mid = (session.lo + session.hi) / 2;
    ShowPointerArrows(mid);

    DrawSearchHeader();
    ShowSearchMessage("THIS IS THE MIDDLE.", colours::LightGreen);
    if (PauseAndPoll(session)) {
        return StepEnd::Stopped;
    }
    ShowToken(session, mid);

    ShowSearchMessage("COMPARE THESE TWO.           ", colours::LightGreen);
    // The count must rise between the poll and the counters, which PauseAndPoll does not allow: F1
    // leaves this comparison uncounted, otherwise the new total shows at once.
    graph::SetColour(colours::Magenta);
    Wait(session.pace.pauseMs);
    if (toolkit::PollArrowKeys(session.pace)) {
        return StepEnd::Stopped;
    }
    ++session.compares;
    ShowSearchCounters(session);

    // Each round waits three quarter pauses, so a pause of 400 ms blinks for 3 * 3 * 100 = 900 ms;
    // the keys are not polled until the rounds are over.
    for (int i = 0; i < BlinkCount; ++i) {
        HidePointerArrows(mid);
        Wait(session.pace.pauseMs / 4);
        ShowPointerArrows(mid);
        HideToken(session);
        Wait(session.pace.pauseMs / 4);
        ShowToken(session, mid);
        Wait(session.pace.pauseMs / 4);
    }
    if (toolkit::PollArrowKeys(session.pace)) {
        return StepEnd::Stopped;
    }
    ShowSearchCounters(session);
    HidePointerArrows(mid);
    ShowToken(session, mid);
    ClearWordList();
    DrawWordList(session, 1, WordCount);
    DrawSearchHeader();

    StepEnd end = StepEnd::Continue;
    if (session.words[mid] > session.token) {
        ShowSearchMessage("TOKEN IS LESS, DISCARD UPPER HALF OF THE LIST", colours::LightGreen);
        Wait(session.pace.pauseMs);
        // mid stays as a bound although it is already ruled out, so the gap never falls below 1.
        // Slots 1 and 16 are never a middle and are left for ShowSearchEnd to test.
        session.hi = mid;
    } else if (session.words[mid] < session.token) {
        ShowSearchMessage("TOKEN IS GREATER, DISCARD LOWER HALF OF THE LIST", colours::LightGreen);
        Wait(session.pace.pauseMs);
        session.lo = mid;
    } else {
        ShowSearchMessage(FoundMessage, colours::LightGreen);
        Wait(session.pace.pauseMs);
        ShowPointerArrows(mid);
        ShowToken(session, mid);
        CellText({60, 8}, colours::Magenta, "COMPARES : ");
        end = StepEnd::Found;
    }
    // This poll also follows a match: F1 here replaces Found by Stopped and skips the end display.
    if (toolkit::PollArrowKeys(session.pace)) {
        return StepEnd::Stopped;
    }
    ShowSearchCounters(session);
    return end;
}

// The two bounds left, checked without counting: the token beside the one it equals, or
// "TOKEN IS NOT PRESENT" with a beep when the search found nothing.
void ShowSearchEnd(SearchSession& session, bool found) {
    // When the loop ends without a match, an end slot may still hold the token: one above every
    // middle moves lo through 8, 12, 14 and 15, leaving slot 16 untested until here. If both
    // bounds match, hi wins. After a match at a middle with neither bound equal, nothing is
    // redrawn.
    const bool atHi = session.words[session.hi] == session.token;
    if (atHi || session.words[session.lo] == session.token) {
        ClearWordList();
        DrawWordList(session, 1, WordCount);
        ShowSearchMessage(FoundMessage, colours::Cyan);
        const int slot = atHi ? session.hi : session.lo;
        ShowPointerArrows(slot);
        ShowToken(session, slot);
    } else if (!found) {
        DrawSearchHeader();
        ShowSearchMessage("TOKEN IS NOT PRESENT", colours::Red);
        toolkit::Beep();
    }
}
} // namespace

void RunBinarySearch(SearchSession& session) {
    session.lo = 1;
    session.hi = WordCount;
    // Without this reset the first ShowToken would clear the row left from an earlier run.
    session.tokenRow = 0;
    graph::SetColour(colours::Magenta);
    ChooseWordInput(session);
    session.pace = session.initialPace;
    graph::ClearDevice();
    graph::SetColour(colours::Yellow);
    EnterToken(session);
    DrawSearchHeader();
    session.compares = 0;

    ShowSearchMessage("SORTING THE ABOVE LIST ...", colours::LightGreen);
    DrawWordList(session, 1, WordCount);
    DrawSearchHeader();
    Wait(session.pace.pauseMs);
    graph::ClearDevice();
    SortWordList(session);
    DrawWordList(session, 1, WordCount);
    ShowSearchMessage("THIS IS THE SORTED LIST TO BE SEARCHED.", colours::LightGreen);
    Wait(session.pace.pauseMs);

    bool found = false;
    // Halving relies on the ascending order set above. The gap of 15 shrinks to at most 8, 4, 2
    // and 1, so no more than four steps run.
    while (!found && session.lo + 1 < session.hi) {
        const StepEnd end = SearchStep(session);
        if (end == StepEnd::Stopped) {
            return;
        }
        found = end == StepEnd::Found;
    }
    ShowSearchEnd(session, found);

    DrawWordList(session, 1, WordCount);
    toolkit::ClearGraphRows(toolkit::CharWidth, 24 * toolkit::CharHeight);
    graph::SetColour(colours::Cyan);
    toolkit::WaitKeyGraphics(25, 24, 0, colours::Cyan, "Press any key to continue ...");
}

} // namespace topics::search
