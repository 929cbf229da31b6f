// The searching section's frame: the welcome screen, the option menu and its loop of runs.
#include <string_view>

#include "platform/colours.h"
#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/section_frame.h"
#include "topics/search/binary_search.h"
#include "topics/search/search.h"

namespace topics::search {

namespace graph = platform::graph;
namespace colours = platform::colours;

namespace {
constexpr int WelcomePauseMs = 1000;

constexpr std::string_view OptionLines[] = {"Binary Search = 1"};
constexpr toolkit::DigitMenu OptionMenu{"Select one of the following options",
                                        colours::LightMagenta, toolkit::Redraw::OwnColour,
                                        OptionLines, "Exit          = 0"};

// The titles in the two stroked fonts.
void DrawSearchWelcome() {
    graph::SetColour(colours::LightGreen);
    graph::SetTextFont(platform::TextFont::Gothic, 3);
    graph::DrawText(29 * toolkit::CharWidth, 5 * toolkit::CharHeight, "Binary Search");
    graph::SetTextFont(platform::TextFont::Triplex, 3);
    graph::DrawText(11 * toolkit::CharWidth, 12 * toolkit::CharHeight,
                    "WELCOME TO THE SECTION ON SEARCHING!");
}
} // namespace

void RunSearchingSection() {
    graph::SetMode(graph::GetMode());
    graph::SetViewport(0, 0, graph::MaxX(), graph::MaxY(), true);
    SearchSession session;
    session.initialPace = toolkit::ShowSectionWelcome(DrawSearchWelcome, WelcomePauseMs);
    toolkit::RunSectionMenu(OptionMenu, [&session](int) { RunBinarySearch(session); });
    graph::RestoreTextMode();
}

} // namespace topics::search
