// The sorting section's visit: welcome, then the method menu and a run of the chosen method
// until "EXIT".
#include <string_view>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "plot/panel.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/speed.h"
#include "topics/sorting/section.h"
#include "topics/sorting/sort_screen.h"
#include "topics/sorting/sorting.h"

namespace topics::sorting {

namespace {
namespace graph = platform::graph;
namespace colours = platform::colours;

constexpr int WelcomeMs = 2000;
constexpr int WelcomeSize = 3;

constexpr std::string_view MenuLines[MethodCount] = {
    "SELECTION SORT              = 1", "IMPROVED SELECTION SORT     = 2",
    "INSERTION SORT              = 3", "BUBBLESORT                  = 4",
    "COCKTAIL SHAKER             = 5", "SHELLSORT                   = 6",
    "IMPROVED BUBBLESORT         = 7", "QUICKSORT                   = 8",
};

// The menu's texts; the title in the colour left from before (magenta first, light red after).
void DrawMethodMenu() {
    plot::CellText({4, 2}, "SELECT THE METHOD YOU WISH TO USE");
    graph::SetColour(colours::LightCyan);
    for (int i = 0; i < MethodCount; ++i) {
        plot::CellText({7, 6 + 2 * i}, MenuLines[i]);
    }
    graph::SetColour(colours::LightRed);
    plot::CellText({7, 22}, "EXIT                        = 0");
}
} // namespace

void ShowSortWelcome(SortSession& session) {
    graph::SetColour(colours::LightBlue);
    graph::SetTextFont(platform::TextFont::Triplex, WelcomeSize);
    plot::CellText({15, 12}, "WELCOME TO THE SECTION ON SORTING");
    graph::SetTextFont(platform::TextFont::Default, 1);
    graph::SetColour(colours::LightGreen);
    plot::CellText({15, 16}, "PC Speed Rating (SR Units) is");
    graph::SetColour(colours::LightCyan);
    plot::CellText({49, 16}, toolkit::FormatInt(toolkit::SpeedRating, 0));
    platform::console::Delay(WelcomeMs);
    session.initialPace = toolkit::InitialArrowPace();
    graph::ClearDevice();
}

char ChooseSortMethod() {
    graph::ClearDevice();
    graph::SetColour(colours::Magenta);
    bool extended = false;
    int code = 0;
    for (;;) {
        DrawMethodMenu();
        toolkit::ReadKeyEx(extended, code);
        if (!extended && code >= '0' && code <= '9') {
            break;
        }
    }
    graph::ClearDevice();
    toolkit::DiscardWaitingKeys();
    return static_cast<char>(code);
}

void RunSortingSection() {
    graph::SetMode(graph::GetMode());
    SortSession session;
    SetBarGeometry(session, graph::GetMode());
    ShowSortWelcome(session);
    for (;;) {
        const char key = ChooseSortMethod();
        if (key == '0') {
            break;
        }
        if (key >= '1' && key <= '8') {
            RunSortMethod(session, key - '0');
        }
    }
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::sorting
