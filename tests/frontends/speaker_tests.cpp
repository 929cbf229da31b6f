// The speaker through SDL's disk audio driver: a 430 Hz square wave while the tone is on,
// silence once it is off.
#include "frontends/sdl/speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace frontends::sdl {
namespace {

constexpr int RateHz = 48000; // what the speaker asks of the device

TEST(Speaker, PlaysASquareWaveAtTheToneThenSilence) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("calvantor-speaker-" + std::to_string(getpid()) + ".raw"))
                                 .string();
    std::filesystem::remove(path);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    speaker::SetTone(430);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    speaker::SetTone(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    speaker::Stop();

    std::ifstream file(path, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    ASSERT_GT(samples.size(), static_cast<std::size_t>(RateHz / 10)) << "no audio written";

    // Runs of one sign: each is half a period. The first and last may be cut short.
    std::vector<int> runs;
    std::size_t i = 0;
    while (i < samples.size() && samples[i] == 0) {
        ++i;
    }
    std::size_t toneEnd = i;
    while (i < samples.size() && samples[i] != 0) {
        const bool high = samples[i] > 0;
        int length = 0;
        for (; i < samples.size() && samples[i] != 0 && (samples[i] > 0) == high; ++i) {
            EXPECT_EQ(std::abs(samples[i]), std::abs(samples[toneEnd])) << "at sample " << i;
            ++length;
        }
        runs.push_back(length);
        toneEnd = i;
    }
    ASSERT_GT(runs.size(), 100U) << "under 50 periods of tone";
    long inner = 0;
    for (std::size_t r = 1; r + 1 < runs.size(); ++r) {
        inner += runs[r];
    }
    const double freqHz = RateHz * (runs.size() - 2) / (2.0 * inner);
    EXPECT_NEAR(freqHz, 430.0, 2.0);
    EXPECT_GT(std::abs(samples[toneEnd - 1]), 1000) << "too quiet to hear";
    for (std::size_t s = toneEnd; s < samples.size(); ++s) {
        ASSERT_EQ(samples[s], 0) << "sound after the tone went off, at sample " << s;
    }
    EXPECT_GT(samples.size() - toneEnd, static_cast<std::size_t>(RateHz / 20))
        << "the device stopped with the tone instead of playing silence";
}

} // namespace
} // namespace frontends::sdl
