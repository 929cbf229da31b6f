// A failing run shrunk to the shortest key sequence that still fails the same way, and saved as
// a key script that replays it.
#pragma once

#include <string>
#include <vector>

namespace monkey {

struct Shrunk {
    std::vector<std::string> items;
    std::string verdict; // of the shortest run
    int runs = 0;        // runs it took
};

// Removes chunks of items, then single items, as long as the run still fails with a verdict of
// kind; stops after maxRuns runs with what it has. dir holds the runs' reports.
Shrunk Shrink(const std::vector<std::string>& items, unsigned seed, const std::string& kind,
              const std::string& dir, int maxRuns);

// Writes the items to path as a key script, with comments saying what failed and how to replay
// it; returns path.
std::string SaveFailure(const std::string& path, const std::vector<std::string>& items,
                        unsigned seed, const std::string& verdict);

} // namespace monkey
