// Visits of the searching section on a fresh virtual PC, and the items its screens show at a
// graphics text cell.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/program.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/speed.h"
#include "topics/search/search.h"

namespace search_scenario {

struct Visit {
    std::map<std::string, std::string> screens;
    std::vector<int> tones;
    bool endedInText = false;
    std::string final; // the screen when the section returned (or broke off)
};

// Runs the section from text mode, as the main menu enters it, with the keys of script and
// the given speed rating; the run ends when the section returns or the script runs out.
inline Visit RunSection(const std::string& script, int speedRating = 5, long seed = -1) {
    testing_support::VirtualPc pc(script);
    if (seed >= 0) {
        pc.Host().SetSeed(seed);
    }
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
    platform::graph::RestoreTextMode();
    toolkit::SpeedRating = speedRating;
    Visit visit;
    try {
        topics::search::RunSearchingSection();
        visit.endedInText = pc.Display().mode == platform::Mode::Text;
    } catch (const platform::ProgramExit&) {
        // The script ran out while the section waited for a key.
    }
    visit.final = pc.Dump();
    toolkit::SpeedRating = 5;
    visit.screens = pc.Host().Screens();
    visit.tones = pc.Host().Tones();
    return visit;
}

// The newest item at graphics text cell (col, row), or one with colour -1 when there is none.
inline testing_support::GraphicsItem ItemAt(const std::string& dump, int col, int row) {
    testing_support::GraphicsItem none;
    none.colour = -1;
    return testing_support::ItemAtCell(dump, col, row).value_or(none);
}

// "colour text" of the newest item at cell (col, row); "" when there is none.
inline std::string Shown(const std::string& dump, int col, int row) {
    const testing_support::GraphicsItem item = ItemAt(dump, col, row);
    return item.colour < 0 ? std::string() : std::to_string(item.colour) + " " + item.text;
}

inline bool Shows(const std::string& dump, const std::string& text) {
    for (const testing_support::GraphicsItem& item : testing_support::GraphicsItems(dump)) {
        if (item.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace search_scenario
