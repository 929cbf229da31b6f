// The headless Host: a key script played on the virtual clock (session::ScriptPlayer), with the
// dumps of its screen items, the recording and the transcript of the run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frontends/capture/gif_recording.h"
#include "frontends/capture/recording_clock.h"
#include "frontends/capture/transcript.h"
#include "frontends/session/script.h"
#include "frontends/session/script_player.h"
#include "platform/display.h"

namespace frontends::headless {

class ScriptHost : public session::ScriptPlayer {
public:
    // outDir empty: screens are kept in memory only (Screens()).
    explicit ScriptHost(session::ScriptItems items, std::string outDir = {});

    void ToneOn(int freqHz) override;
    void ToneOff() override { toneHz_ = 0; }
    void Present(const platform::Display& display) override;
    int GraphicsInitStatus(int attempt) override;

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
    int ToneHz() const { return toneHz_; }
    // Frequencies turned on so far, in order (tests check beeps with it).
    const std::vector<int>& Tones() const { return tones_; }
    // "PATH: reason" of the first dump that could not be written; empty while all were.
    const std::string& WriteFailure() const { return writeFailure_; }

protected:
    void OnScreen(const std::string& name) override { TakeScreen(name); }
    void OnRecord(bool on) override;
    void OnTimePassed(bool waitingForKey) override;
    void OnKeyRead() override { capture::EndKeyWait(clock_); }
    void OnResume() override;
    void OnRunEnd() override { TakeFinal(); }

private:
    void Write(const std::string& path, const std::string& dump);

    std::string outDir_;
    const platform::Display* display_ = nullptr;
    int toneHz_ = 0;
    std::vector<int> tones_;
    std::vector<int> graphicsStatuses_;
    std::map<std::string, std::string> screens_;
    std::map<std::string, int> taken_;
    std::string lastScreen_;
    std::string writeFailure_;
    bool finalTaken_ = false;
    capture::GifRecording* gif_ = nullptr;
    capture::Transcript* transcript_ = nullptr;
    capture::RecordingClock clock_;
};

} // namespace frontends::headless
