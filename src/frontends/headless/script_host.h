// The headless Host: keys from a script on a virtual clock. Delays advance the clock at once,
// an empty key poll advances it by 1 ms, and a blocking read with nothing due jumps ahead.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "frontends/headless/script.h"
#include "platform/display.h"
#include "platform/host.h"

namespace frontends::headless {

class ScriptHost : public platform::Host {
public:
    // outDir empty: screens are kept in memory only (Screens()).
    ScriptHost(std::vector<ScriptItem> items, std::string outDir = {});

    std::int64_t NowMs() override { return now_; }
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int freqHz) override;
    void ToneOff() override { toneHz_ = 0; }
    void Present(const platform::Display& display) override { display_ = &display; }
    int GraphicsInitStatus(int attempt) override;
    std::int64_t RandomSeed() override { return seed_; }

    void SetSeed(std::int64_t seed) { seed_ = seed; }
    // Statuses of successive graphics initialisations (0 = success); past the list, success.
    void SetGraphicsStatuses(std::vector<int> statuses) { graphicsStatuses_ = std::move(statuses); }
    // Display the dumps are taken of (set by the runner before the program starts).
    void Watch(const platform::Display& display) { display_ = &display; }

    // Writes (or keeps) the dump NAME of the watched display now.
    void TakeScreen(const std::string& name);
    // The final dump, taken once: when the script runs out or after the program ended.
    void TakeFinal();
    bool FinalTaken() const { return finalTaken_; }
    const std::map<std::string, std::string>& Screens() const { return screens_; }
    const std::string& LastScreen() const { return lastScreen_; }
    bool ScriptDone() const { return items_.empty(); }
    int ToneHz() const { return toneHz_; }
    // Frequencies turned on so far, in order (tests check beeps with it).
    const std::vector<int>& Tones() const { return tones_; }
    // Real-time activity counter for the stall guard: bumped by every call that waits or polls.
    std::uint64_t Activity() const { return activity_.load(); }
    bool WriteFailed() const { return writeFailed_; }

private:
    void Advance();
    std::int64_t DueTime() const;
    bool TakeDueKey(platform::KeyStroke& key);

    std::deque<ScriptItem> items_;
    std::string outDir_;
    const platform::Display* display_ = nullptr;
    std::int64_t now_ = 0;
    std::int64_t cursor_ = 0;
    std::int64_t lastRead_ = -100000;
    int exitCode_ = -1;
    int toneHz_ = 0;
    std::vector<int> tones_;
    std::int64_t seed_ = -1;
    std::vector<int> graphicsStatuses_;
    std::map<std::string, std::string> screens_;
    std::string lastScreen_;
    std::atomic<std::uint64_t> activity_{0};
    bool writeFailed_ = false;
    bool finalTaken_ = false;
    int idlePolls_ = 0;
};

} // namespace frontends::headless
