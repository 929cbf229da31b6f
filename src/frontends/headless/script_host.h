// The headless Host: keys from a script on a virtual clock. Delays advance the clock at once,
// an empty key poll advances it by 1 ms, and a blocking read with nothing due jumps ahead.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frontends/capture/gif_recording.h"
#include "frontends/capture/recording_clock.h"
#include "frontends/capture/transcript.h"
#include "frontends/headless/script.h"
#include "platform/display.h"
#include "platform/host.h"

namespace frontends::headless {

class ScriptHost : public platform::Host {
public:
    // outDir empty: screens are kept in memory only (Screens()).
    explicit ScriptHost(ScriptItems items, std::string outDir = {});

    std::int64_t NowMs() override { return now_; }
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int freqHz) override;
    void ToneOff() override { toneHz_ = 0; }
    void Present(const platform::Display& display) override;
    int GraphicsInitStatus(int attempt) override;
    std::int64_t RandomSeed() override { return seed_; }

    void SetSeed(std::int64_t seed) { seed_ = seed; }
    // Statuses of successive graphics initialisations (0 = success); past the list, success.
    void SetGraphicsStatuses(std::vector<int> statuses) { graphicsStatuses_ = std::move(statuses); }
    // Display the dumps are taken of (set by the runner before the program starts).
    void Watch(const platform::Display& display) { display_ = &display; }
    // The GIF and the transcript written as the program runs (either may be null), set after
    // Watch and before the program starts. The recording starts at once unless the script's
    // first record item is "record on".
    void SetRecorders(capture::GifRecording* gif, capture::Transcript* transcript);
    // Ends the recording, the last picture held for one second: the run's end is a wait too.
    void FinishRecording();

    // Writes (or keeps) the dump NAME of the watched display now. A dump that cannot be
    // written ends the run with DumpFailedStatus, and no later dump is tried.
    void TakeScreen(const std::string& name);
    // The final dump, taken once: when the script runs out or after the program ended.
    void TakeFinal();
    bool FinalTaken() const { return finalTaken_; }
    const std::map<std::string, std::string>& Screens() const { return screens_; }
    // How many times each screen name was taken, "final" included.
    const std::map<std::string, int>& TakenCounts() const { return taken_; }
    // The names of the screen items the program has not reached, in script order.
    std::vector<std::string> ScreensLeft() const;
    const std::string& LastScreen() const { return lastScreen_; }
    bool ScriptDone() const { return next_ >= items_.list.size(); }
    int ToneHz() const { return toneHz_; }
    // Frequencies turned on so far, in order (tests check beeps with it).
    const std::vector<int>& Tones() const { return tones_; }
    // Real-time activity counter for the stall guard: bumped by every call that waits or polls,
    // and after every dump, so that the host's own work never counts as the program stalling.
    std::uint64_t Activity() const { return activity_.load(); }
    // "PATH: reason" of the first dump that could not be written; empty while all were.
    const std::string& WriteFailure() const { return writeFailure_; }

private:
    void Advance();
    void Pop();
    std::int64_t DueTime() const;
    std::int64_t NextMoment() const;
    bool TakeDueKey(platform::KeyStroke& key);
    void StopIfEndless();
    void Write(const std::string& path, const std::string& dump);
    void PassTime(bool waitingForKey);

    ScriptItems items_;
    std::size_t next_ = 0;     // the item at the head of the script
    std::uint32_t textAt_ = 0; // characters of the head Text already typed
    std::string outDir_;
    const platform::Display* display_ = nullptr;
    std::int64_t now_ = 0;
    std::int64_t cursor_ = 0;
    std::int64_t lastRead_ = -100000;
    std::int64_t usedUpAt_ = 0; // when the script was used up
    int exitCode_ = -1;
    int toneHz_ = 0;
    std::vector<int> tones_;
    std::int64_t seed_ = -1;
    std::vector<int> graphicsStatuses_;
    std::map<std::string, std::string> screens_;
    std::map<std::string, int> taken_;
    std::string lastScreen_;
    std::atomic<std::uint64_t> activity_{0};
    std::string writeFailure_;
    bool finalTaken_ = false;
    int idlePolls_ = 0;  // empty polls with no delay between them
    int quietPolls_ = 0; // of those, with no change of the display and no look at the clock
    capture::GifRecording* gif_ = nullptr;
    capture::Transcript* transcript_ = nullptr;
    capture::RecordingClock clock_;
};

} // namespace frontends::headless
