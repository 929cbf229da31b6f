// A sorting method's screen set up on a virtual PC as the section sets it up, its body run
// with every step recorded, and readers of those steps.
#include "sort_support.h"

#include <gtest/gtest.h>

#include "platform/graph.h"
#include "support/module_state.h"
#include "toolkit/arrow_pace.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/sort_screen.h"

namespace sorting_tests {

namespace sorting = topics::sorting;

// Builds a sorting screen in a known state, runs one method's body on it and turns the recorded
// steps into forms a test can compare. RunBody makes a SortScreen, hangs its own step list on the
// session just for the body, then copies counters, values and pace out, since the screen and its
// session end with the call. The readers below work on that finished list and touch no session.
SortScreen::SortScreen(int method, const Values& values, const std::string& script) : pc(script) {
    testing_support::ResetModuleState();
    pc.EnterGraphics();
    sorting::SetBarGeometry(session, platform::graph::GetMode());
    session.initialPace = toolkit::InitialArrowPace();
    for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
        // Slots count from 1 and the array from 0: slot 1 takes values[0], slot 16 takes
        // values[15].
        session.values.slots[slot] = static_cast<std::int16_t>(values[slot - 1]);
    }
    session.sortMethod = method;
    session.barUnit =
        method == sorting::QuickSort ? sorting::QuickSortBarUnitPx : sorting::BarUnitPx;
    sorting::StartSortScreen(session);
    // Zeroed after the screen is drawn, so that accesses made while setting up don't count as the
    // body's.
    session.values.reads = 0;
    session.values.writes = 0;
}

BodyRun RunBody(int method, const Values& values, const std::string& script) {
    SortScreen screen(method, values, script);
    sorting::SortSession& session = screen.session;
    BodyRun run;
    // Attached after the constructor has drawn the screen; attached earlier, the drawing steps
    // would come before the body's.
    session.steps = &run.steps;
    run.completed = sorting::RunMethodBody(session, method);
    // The list belongs to run, which is about to be returned, so the session lets go of it here.
    session.steps = nullptr;
    run.compares = session.Compares;
    run.swaps = session.Swaps;
    run.values = session.values;
    for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
        run.after[slot - 1] = session.values.slots[slot];
    }
    run.lastSpeedFigure = toolkit::SpeedFigure(session.pace);
    return run;
}

std::vector<std::string> Describe(const std::vector<ScreenStep>& steps) {
    std::vector<std::string> words;
    for (const ScreenStep& step : steps) {
        const std::string a = std::to_string(step.a);
        switch (step.kind) {
        case ScreenStep::Bar:
            words.push_back((step.highlighted ? "hl " : "bar ") + a);
            break;
        case ScreenStep::Erase:
            words.push_back("erase " + a);
            break;
        case ScreenStep::ClearBelow:
            words.push_back("below");
            break;
        case ScreenStep::Message:
            words.push_back("msg " + a + " " + std::string(step.text));
            break;
        case ScreenStep::Wait:
            words.push_back("wait " + a);
            break;
        case ScreenStep::Poll:
            words.push_back("poll");
            break;
        case ScreenStep::Counters:
            words.push_back("counters");
            break;
        case ScreenStep::PivotLabel:
            words.push_back("pivot " + a);
            break;
        }
    }
    return words;
}

std::vector<std::string> Messages(const std::vector<ScreenStep>& steps) {
    std::vector<std::string> messages;
    for (const ScreenStep& step : steps) {
        if (step.kind == ScreenStep::Message) {
            messages.push_back(std::to_string(step.a) + ":" + std::string(step.text));
        }
    }
    return messages;
}

int CountMessages(const std::vector<ScreenStep>& steps, std::string_view text) {
    int count = 0;
    for (const ScreenStep& step : steps) {
        // The comparison adds 1 or 0. The whole text must match: "COMPARE THESE TWO," with its
        // comma is not counted as "COMPARE THESE TWO".
        count += step.kind == ScreenStep::Message && step.text == text;
    }
    return count;
}

std::vector<int> Waits(const std::vector<ScreenStep>& steps) {
    std::vector<int> waits;
    for (const ScreenStep& step : steps) {
        if (step.kind == ScreenStep::Wait) {
            waits.push_back(step.a);
        }
    }
    return waits;
}

// Quotes and backslashes get a backslash in front, so a"b becomes "a\"b" in the script. The space
// at the end lets another script word be appended directly.
std::string Typed(const std::string& text) {
    std::string typed = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            typed += '\\';
        }
        typed += c;
    }
    return typed + "\" ";
}

} // namespace sorting_tests
