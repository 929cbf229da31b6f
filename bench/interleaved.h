// Timing several contestants on the same work in turn: one sample of each, then the next
// repetition, so that whatever else loads the machine falls on all of them alike, and the
// ratio of two contestants is taken sample by sample before any median.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Contestant {
    std::string name;
    std::function<void()> prepare; // untimed, before each sample (may be empty)
    std::function<void()> pass;    // one unit of the timed work
};

// Contestants that do the same work; their samples are taken next to each other.
struct Group {
    std::string name;
    std::vector<Contestant> contestants;
};

// Samples[g][c][r]: nanoseconds per pass of contestant c of group g in repetition r.
using Samples = std::vector<std::vector<std::vector<double>>>;

// Each repetition times every group in turn and, within a group, every contestant once, in an
// order that rotates from one repetition to the next. A sample runs as many passes as fill
// about sampleMs, counted once before the first repetition.
Samples RunInterleaved(const std::vector<Group>& groups, int repetitions, double sampleMs);

// The median and the quartiles of a set of values (interpolated between neighbours).
struct Spread {
    double median;
    double low;  // first quartile
    double high; // third quartile
};
Spread SpreadOf(std::vector<double> values);

// The ratios a[r] / b[r], repetition by repetition.
std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b);

} // namespace bench
