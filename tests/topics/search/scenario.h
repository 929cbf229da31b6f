// Visits of the searching section on a fresh virtual PC, and a reader of the graphics text
// items its screens show.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/program.h"
#include "support/virtual_pc.h"
#include "toolkit/speed.h"
#include "topics/search/search.h"

namespace search_scenario {

struct Visit {
    std::map<std::string, std::string> screens;
    std::vector<int> tones;
    bool endedInText = false;
    std::string final; // the graphics text items when the section returned (or broke off)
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
    visit.final = pc.GraphicsText();
    toolkit::SpeedRating = 5;
    visit.screens = pc.Host().Screens();
    visit.tones = pc.Host().Tones();
    return visit;
}

struct Item {
    int x = 0;
    int y = 0;
    int colour = -1;
    std::string font;
    std::string text;
};

// The visible graphics text items of a dump (or of Visit::final), in the dump's order.
inline std::vector<Item> Items(const std::string& dump) {
    std::vector<Item> items;
    const std::size_t start = dump.find("--- graphics text\n");
    std::istringstream lines(start == std::string::npos ? dump : dump.substr(start + 18));
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t open = line.find('"');
        if (open == std::string::npos) {
            continue;
        }
        Item item;
        int size = 0;
        std::istringstream(line.substr(0, open)) >> item.x >> item.y >> item.colour >> item.font >>
            size;
        item.text = line.substr(open + 1, line.size() - open - 2);
        items.push_back(item);
    }
    return items;
}

// The newest item written at graphics text cell (col, row) of the 640 x 480 screen, or one
// with colour -1 when there is none.
inline Item ItemAt(const std::string& dump, int col, int row) {
    Item found;
    for (const Item& item : Items(dump)) {
        if (item.x == col * 8 && item.y == row * 19) {
            found = item;
        }
    }
    return found;
}

// "colour text" of the newest item at cell (col, row); "" when there is none.
inline std::string Shown(const std::string& dump, int col, int row) {
    const Item item = ItemAt(dump, col, row);
    return item.colour < 0 ? std::string() : std::to_string(item.colour) + " " + item.text;
}

inline bool Shows(const std::string& dump, const std::string& text) {
    for (const Item& item : Items(dump)) {
        if (item.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace search_scenario
