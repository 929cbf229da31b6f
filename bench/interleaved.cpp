// Interleaved samples and their medians: the clock is read only around whole samples of many
// passes, so its own cost and resolution vanish in the figure.
#include "interleaved.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double NsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

void Prepare(const Contestant& c) {
    // Calling an empty std::function throws, so a contestant without preparation is skipped here.
    if (c.prepare) {
        c.prepare();
    }
}

// Passes that take about sampleMs, from a first run of growing length.
long PassesFor(const Contestant& c, double sampleMs) {
    Prepare(c);
    const double targetNs = sampleMs * 1e6;
    long passes = 1;
    for (;;) {
        const Clock::time_point start = Clock::now();
        for (long i = 0; i < passes; ++i) {
            c.pass();
        }
        const double ns = NsSince(start);
        // A quarter of the target is long enough to scale up from. With a target of 2 ms and 10000
        // ns a pass, the runs grow 1, 4, 16, 64; the last takes 640000 ns, so the answer is 200
        // passes. The upper limit ends the loop for a pass too short to measure.
        if (ns >= targetNs / 4 || passes >= (1L << 30)) {
            return std::max(1L,
                            static_cast<long>(std::ceil(targetNs * passes / std::max(ns, 1.0))));
        }
        passes *= 4;
    }
}

// Nanoseconds per pass; a few untimed passes first bring caches and branch history back to
// this contestant.
double Sample(const Contestant& c, long passes) {
    // Needed before every sample, as another contestant has run since and may have replaced shared
    // state.
    Prepare(c);
    for (long i = 0; i < std::max(1L, passes / 32); ++i) {
        c.pass();
    }
    const Clock::time_point start = Clock::now();
    for (long i = 0; i < passes; ++i) {
        c.pass();
    }
    return NsSince(start) / static_cast<double>(passes);
}

// Needs ascending values and at least one of them, since size() - 1 would wrap on an empty vector.
// For 10, 20, 30, 40 and q = 0.25 the position is 0.75, giving 10 * 0.25 + 20 * 0.75 = 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double w = at - static_cast<double>(below);
    return sorted[below] * (1.0 - w) + sorted[above] * w;
}

} // namespace

Samples RunInterleaved(const std::vector<Group>& groups, int repetitions, double sampleMs) {
    Samples samples(groups.size());
    std::vector<std::vector<long>> passes(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const Contestant& c : groups[g].contestants) {
            passes[g].push_back(PassesFor(c, sampleMs));
            samples[g].emplace_back();
            samples[g].back().reserve(static_cast<std::size_t>(repetitions));
        }
    }
    for (int r = 0; r < repetitions; ++r) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::size_t n = groups[g].contestants.size();
            for (std::size_t i = 0; i < n; ++i) {
                // With four contestants, repetition 1 runs 1, 2, 3, 0, so no one keeps the same
                // predecessor or place. The result is stored under c, not i, so that entry r of
                // each contestant comes from repetition r, as Ratios needs.
                const std::size_t c = (i + static_cast<std::size_t>(r)) % n;
                samples[g][c].push_back(Sample(groups[g].contestants[c], passes[g][c]));
            }
        }
    }
    return samples;
}

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {0.0, 0.0, 0.0};
    }
    // Sorts its own copy; the caller's samples keep their repetition order for Ratios.
    std::sort(values.begin(), values.end());
    return {Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75)};
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ratios.push_back(a[i] / b[i]);
    }
    return ratios;
}

} // namespace bench
