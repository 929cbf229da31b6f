#include "sort_support.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/graph.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/speed.h"
#include "topics/sorting/methods.h"
#include "topics/sorting/sort_screen.h"

namespace sorting_tests {

namespace sorting = topics::sorting;

SortScreen::SortScreen(int method, const Values& values, const std::string& script) : pc(script) {
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
    const int savedRating = toolkit::SpeedRating;
    toolkit::SpeedRating = 5;
    sorting::SetBarGeometry(session, platform::graph::GetMode());
    session.initialPace = toolkit::InitialArrowPace();
    toolkit::SpeedRating = savedRating;
    for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
        session.values.slots[slot] = static_cast<std::int16_t>(values[slot - 1]);
    }
    session.sortMethod = method;
    session.barUnit =
        method == sorting::QuickSort ? sorting::QuickSortBarUnitPx : sorting::BarUnitPx;
    sorting::StartSortScreen(session);
    session.values.reads = 0;
    session.values.writes = 0;
}

BodyRun RunBody(int method, const Values& values, const std::string& script) {
    SortScreen screen(method, values, script);
    sorting::SortSession& session = screen.session;
    BodyRun run;
    session.steps = &run.steps;
    run.completed = sorting::RunMethodBody(session, method);
    session.steps = nullptr;
    run.compares = session.compares;
    run.swaps = session.swaps;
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

namespace {
// Reads `x y colour font size "text"`, with \" and \\ inside the text.
bool ParseItem(const std::string& line, Item& item) {
    std::istringstream in(line);
    if (!(in >> item.x >> item.y >> item.colour >> item.font >> item.size)) {
        return false;
    }
    const std::size_t open = line.find('"');
    if (open == std::string::npos) {
        return false;
    }
    item.text.clear();
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            item.text += line[++i];
        } else if (line[i] == '"') {
            return true;
        } else {
            item.text += line[i];
        }
    }
    return false;
}
} // namespace

std::vector<Item> Items(const std::string& dump) {
    std::vector<Item> items;
    const std::size_t start = dump.find("--- graphics text\n");
    if (start == std::string::npos) {
        return items;
    }
    std::istringstream lines(dump.substr(start + 18));
    std::string line;
    while (std::getline(lines, line)) {
        Item item;
        if (ParseItem(line, item)) {
            items.push_back(item);
        }
    }
    return items;
}

std::optional<Item> ItemAt(const std::string& dump, int x, int y) {
    std::optional<Item> found;
    for (const Item& item : Items(dump)) {
        if (item.font != "bios" && item.x == x && item.y == y) {
            found = item;
        }
    }
    return found;
}

std::optional<Item> ItemAtCell(const std::string& dump, int col, int row) {
    return ItemAt(dump, col * 8, row * 19);
}

bool Shows(const std::string& dump, std::string_view text) {
    for (const Item& item : Items(dump)) {
        if (item.text == text) {
            return true;
        }
    }
    return false;
}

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
