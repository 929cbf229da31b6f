// The sorting section's visit: welcome, then the method menu and a run of the chosen method
// until "EXIT".
#include <string_view>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/arrow_pace.h"
#include "toolkit/cell_text.h"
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
    toolkit::CellText({4, 2}, graph::Colour(), "SELECT THE METHOD YOU WISH TO USE");
    for (int i = 0; i < MethodCount; ++i) {
        toolkit::CellText({7, 6 + 2 * i}, colours::LightCyan, MenuLines[i]);
    }
    toolkit::CellText({7, 22}, colours::LightRed, "EXIT                        = 0");
}
} // namespace

void ShowSortWelcome(SortSession& session) {
    graph::SetTextFont(platform::TextFont::Triplex, WelcomeSize);
    toolkit::CellText({15, 12}, colours::LightBlue, "WELCOME TO THE SECTION ON SORTING");
    graph::SetTextFont(platform::TextFont::Default, 1);
    toolkit::CellText({15, 16}, colours::LightGreen, "PC Speed Rating (SR Units) is");
    toolkit::CellText({49, 16}, colours::LightCyan, toolkit::FormatInt(toolkit::SpeedRating, 0));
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
