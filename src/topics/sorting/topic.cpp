// The sorting section's visit: welcome, then the method menu and a run of the chosen method
// until "EXIT".
#include <string_view>

#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/cell_text.h"
#include "toolkit/format.h"
#include "toolkit/screen.h"
#include "toolkit/section_frame.h"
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

// The title in magenta first, then in the light red the exit line leaves.
constexpr toolkit::DigitMenu MethodMenu{"SELECT THE METHOD YOU WISH TO USE", colours::Magenta,
                                        toolkit::Redraw::ColourLeft, MenuLines,
                                        "EXIT                        = 0"};

// The welcome in the triplex font with the speed rating, shown for two seconds.
void DrawSortWelcome() {
    graph::SetColour(colours::LightBlue);
    graph::SetTextFont(platform::TextFont::Triplex, WelcomeSize);
    toolkit::CellText({15, 12}, colours::LightBlue, "WELCOME TO THE SECTION ON SORTING");
    graph::SetTextFont(platform::TextFont::Default, 1);
    toolkit::CellText({15, 16}, colours::LightGreen, "PC Speed Rating (SR Units) is");
    toolkit::CellText({49, 16}, colours::LightCyan, toolkit::FormatInt(toolkit::SpeedRating, 0));
}
} // namespace

void RunSortingSection() {
    graph::SetMode(graph::GetMode());
    SortSession session;
    SetBarGeometry(session, graph::GetMode());
    session.initialPace = toolkit::ShowSectionWelcome(DrawSortWelcome, WelcomeMs);
    toolkit::RunSectionMenu(MethodMenu, [&session](int method) { RunSortMethod(session, method); });
    graph::RestoreTextMode();
    toolkit::CursorOff();
}

} // namespace topics::sorting
