// The browser's Host: the program runs on the page's only thread and gives the browser its turn
// at every wait (Asyncify), so a wait for a key costs no processor time. Frames go to the canvas
// in both blink phases, keys come from the page's queue, the speaker is a WebAudio square wave,
// and the screen reader's region hears what changed at each step. It is the live host of a
// session: it holds at a step, passes on the page's step and save commands, and plays a session
// (a key script) at its recorded pace until the person presses a key.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontends/capture/transcript_lines.h"
#include "frontends/session/live_host.h"
#include "frontends/session/script.h"
#include "frontends/session/script_player.h"
#include "platform/display.h"

namespace frontends::web {

// Thrown from a wait when the page opened another session (a dropped file, a new link): the
// program instance ends and a fresh one plays it.
struct NewSession {};

class PageHost final : public session::LiveHost {
public:
    PageHost();

    std::int64_t NowMs() override;
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int freqHz) override;
    void ToneOff() override;
    void Present(const platform::Display& display) override;
    std::int64_t RandomSeed() override { return seed_; }

    std::int32_t DayStart() const override { return dayStart_; }
    void Resume(const session::ResumePoint& point) override;
    session::HoldEnd Hold() override;
    session::Command TakeCommand() override;

    // A new session from program time 0: played from script when it is given, else live, its
    // day starting now.
    void Begin(std::unique_ptr<session::ScriptItems> script);
    bool Playing() const { return player_ != nullptr; }

    // The display last presented (for the page's test functions), or null before the first.
    const platform::Display* Shown() const { return shown_; }
    // Whether the program is waiting for a key with none queued.
    bool Waiting() const { return waiting_; }
    // The screen reader on (telling the whole screen at once) or off. On, what changed is told
    // once per step: when the program waits for a key, and when it holds the screen a while.
    void SetReader(bool on);

private:
    // Takes the first key of the page's queue that the program sees; false when none is left.
    bool TakeKey(platform::KeyStroke& key);
    // Whether the first key of the queue that the program sees is waiting, without taking it.
    bool KeyQueued();
    // Gives the browser its turn for up to waitMs, or until a key or command comes.
    void Yield(int waitMs);
    // Ends the instance when the page opened another session.
    void CheckNewSession();
    // Tells the reader what changed since it was last told, when it is on.
    void Tell();

    // Playing: the played program time is not let run ahead of real time; the person's key or
    // command, or the script's end, hands the program over to the page.
    void Pace();
    void StopWhenTouched();
    void StopPlaying();
    std::int64_t RealMs() const;

    double startMs_; // real time at program time 0
    double lastYieldMs_;
    std::int32_t dayStart_ = session::NoonHundredths;
    std::int64_t seed_ = -1;
    std::unique_ptr<session::ScriptPlayer> player_; // while a session plays
    int exitCode_ = -1;
    int idlePolls_ = 0;
    const platform::Display* shown_ = nullptr;
    bool waiting_ = false;
    std::vector<std::uint32_t> phases_[2]; // the picture with blinking text shown, and hidden
    std::unique_ptr<capture::TranscriptLines> reader_; // null while the reader is off
    int presented_ = 0;                                // frames presented so far
    int toldAt_ = -1;                                  // presented_ when the reader was last told
};

} // namespace frontends::web
