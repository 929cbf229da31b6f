// Delta debugging over the items of a failing script: drop one of n chunks while the rest
// still fails, refine the chunks when none can go, and finish with single items.
#include "monkey/shrink.h"

#include <fstream>
#include <sstream>

#include "monkey/keys.h"
#include "monkey/run.h"

namespace monkey {

namespace {

// The fixed settings of one shrink, with the number of runs so far and the verdict of the last one
// that failed in the wanted way.
struct Tester {
    unsigned seed;
    std::string kind;
    std::string dir;
    int maxRuns;
    int runs = 0;
    std::string verdict;

    // Runs the items in a child process. The keys are counted afresh because the time limit
    // depends on them. A run that fails in another way counts as not failing, so the shrink can't
    // drift to a different fault.
    bool Fails(const std::vector<std::string>& items) {
        ++runs;
        int keys = 0;
        for (const std::string& item : items) {
            keys += KeysOf(item);
        }
        const std::string found = Verdict(RunJob({ScriptText(items), seed, keys, dir}), keys);
        if (!found.empty() && KindOf(found) == kind) {
            verdict = found;
            return true;
        }
        return false;
    }
    bool Spent() const { return runs >= maxRuns; }
};

// Copies the items except those in [from, to); needs from <= to <= size.
std::vector<std::string> Without(const std::vector<std::string>& items, std::size_t from,
                                 std::size_t to) {
    std::vector<std::string> rest(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(from));
    rest.insert(rest.end(), items.begin() + static_cast<std::ptrdiff_t>(to), items.end());
    return rest;
}

} // namespace

Shrunk Shrink(const std::vector<std::string>& items, unsigned seed, const std::string& kind,
              const std::string& dir, int maxRuns) {
    Tester tester{seed, kind, dir, maxRuns, 0, {}};
    std::vector<std::string> current = items;
    std::size_t chunks = 2;
    while (current.size() >= 2 && !tester.Spent()) {
        // Rounded up, so 5 items in 2 chunks are split into 3 and 2.
        const std::size_t size = (current.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t from = 0; from < current.size() && !tester.Spent(); from += size) {
            const auto rest = Without(current, from, std::min(from + size, current.size()));
            if (tester.Fails(rest)) {
                current = rest;
                // One chunk fewer keeps the chunk size: 8 items in 4 chunks become 6 in 3, still 2
                // each.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            // The chunks were already single items, so a finer split isn't possible.
            if (chunks >= current.size()) {
                break;
            }
            // Five items go from 2 chunks to 4 and then to 5.
            chunks = std::min(chunks * 2, current.size());
        }
    }
    // Single items, from the end, until none can go.
    for (std::size_t i = current.size(); i-- > 0 && !tester.Spent();) {
        // Going down from the end, a removal leaves the places still to be tried unchanged.
        const auto rest = Without(current, i, i + 1);
        if (tester.Fails(rest)) {
            current = rest;
        }
    }
    // Nothing could be removed, so the whole list runs once more for its verdict, even past
    // maxRuns. The verdict stays empty if that run doesn't fail the same way.
    if (tester.verdict.empty()) {
        tester.Fails(current);
    }
    return {current, tester.verdict, tester.runs};
}

std::string SaveFailure(const std::string& path, const std::vector<std::string>& items,
                        unsigned seed, const std::string& verdict) {
    std::ofstream file(path);
    std::istringstream lines(verdict);
    std::string line;
    file << "# A monkey run that failed, shrunk to its shortest failing keys.\n";
    // A crash verdict spans several lines. Each gets its own comment sign so that none is read as
    // keys, and at most 12 are kept.
    for (int count = 0; std::getline(lines, line) && count < 12; ++count) {
        file << "# " << line << "\n";
    }
    file << "# Replay: calvantor --headless THIS --seed " << seed
         << "\n# or with the monkey's checks: make monkey REPLAY=THIS SEED=" << seed << "\n";
    file << ScriptText(items);
    return path;
}

} // namespace monkey
