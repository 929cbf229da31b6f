// The searching section's frame: the welcome screen, the option menu and its loop of runs.
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "toolkit/speed.h"
#include "topics/search/binary_search.h"
#include "topics/search/screen.h"
#include "topics/search/search.h"

namespace topics::search {

namespace graph = platform::graph;
namespace colours = platform::colours;

namespace {
constexpr int WelcomePauseMs = 1000;

// The titles in the two stroked fonts, then the pace of the visit's animations.
void ShowSearchWelcome(SearchSession& session) {
    graph::SetColour(colours::LightGreen);
    graph::SetTextFont(platform::TextFont::Gothic, 3);
    graph::DrawText(29 * toolkit::CharWidth, 5 * toolkit::CharHeight, "Binary Search");
    graph::SetTextFont(platform::TextFont::Triplex, 3);
    graph::DrawText(11 * toolkit::CharWidth, 12 * toolkit::CharHeight,
                    "WELCOME TO THE SECTION ON SEARCHING!");
    platform::console::Delay(WelcomePauseMs);
    graph::ClearDevice();
    graph::SetTextFont(platform::TextFont::Default, 1);
    session.initialPace = toolkit::InitialArrowPace();
}

// The option menu until a digit is typed; returns it.
char ChooseSearchOption() {
    bool extended = false;
    int code = 0;
    do {
        CellText({4, 2}, colours::LightMagenta, "Select one of the following options");
        CellText({7, 6}, colours::LightCyan, "Binary Search = 1");
        CellText({7, 8}, colours::LightRed, "Exit          = 0");
        toolkit::ReadKeyEx(extended, code);
    } while (extended || code < '0' || code > '9');
    graph::ClearDevice();
    toolkit::DiscardWaitingKeys();
    return static_cast<char>(code);
}
} // namespace

void RunSearchingSection() {
    graph::SetMode(graph::GetMode());
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), true);
    SearchSession session;
    ShowSearchWelcome(session);
    for (;;) {
        graph::ClearDevice();
        const char option = ChooseSearchOption();
        if (option == '0') {
            break;
        }
        if (option == '1') {
            RunBinarySearch(session);
        }
    }
    graph::RestoreTextMode();
}

} // namespace topics::search
