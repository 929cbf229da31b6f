// The Host the program sees in the window: program time paced in real time, keys queued by the
// event loop (or played from a key script until the user takes over), frames handed to the event
// loop, and the session keys. No SDL here: the main thread is reached through two hooks, so the
// waiting rules can be tested without a window.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "frontends/capture/recording_clock.h"
#include "frontends/capture/transcript.h"
#include "frontends/session/live_host.h"
#include "frontends/session/script.h"
#include "frontends/session/script_player.h"
#include "platform/display.h"

namespace frontends::sdl {

struct HostHooks {
    std::function<void()> wakeMain; // a frame or a notice is waiting (from any thread)
    std::function<void(int)> tone;  // speaker frequency in Hz, 0 for silence
};

// Program time follows the headless host's rules, kept to real time: a delay advances it by its
// length and lasts that long (the time the program computes between its waits is not program
// time, and a delay that overslept is made up by the next, so the pace does not drift); an empty
// key poll advances it by 1 ms and takes no real time, unless the program spins on it, when it
// waits for a key a little and advances by what it waited; a blocking wait advances it by the
// real time it waited.
class WindowHost final : public session::LiveHost {
public:
    // dayStart: the time of day at program time 0, in hundredths since midnight.
    explicit WindowHost(HostHooks hooks, std::int32_t dayStart = LocalDayTime());

    // Program thread.
    std::int64_t NowMs() override { return now_.load(); }
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override;
    void ToneOn(int freqHz) override;
    void ToneOff() override;
    void Present(const platform::Display& display) override;
    std::int64_t RandomSeed() override { return seed_; }
    std::int32_t DayStart() const override { return dayStart_; }
    void Resume(const session::ResumePoint& point) override;
    session::HoldEnd Hold() override;
    session::Command TakeCommand() override;

    // Before the program starts: plays script (its time of day and seed with it) at its own
    // pace, until it is used up or the user types a key or steps back or forward.
    void Play(session::ScriptItems script);
    // Set before the program starts: the transcript each new picture is told to.
    void SetTranscript(capture::Transcript* transcript) { transcript_ = transcript; }
    // Any thread: a line for the window's title, which the main thread takes (the newest wins).
    void Notify(const std::string& notice);

    // Main thread.
    void PushKey(platform::KeyStroke key); // dropped when the buffer is full, as on the PC
    void RequestExit(int code);            // the first request's code stands
    // A step back or forward, or saving the session. A step back drops the keys typed before it.
    void PushCommand(session::Command command);
    // Pauses the playback, or lets it go on (nothing while nothing plays).
    void TogglePause();
    bool Playing();
    // Swaps in the newest frame when one came since the last call; false otherwise. recordedMs
    // gets the recording time the frame came at.
    bool TakeFrame(std::unique_ptr<platform::Display>& frame, std::int64_t* recordedMs = nullptr);
    bool FrameWaiting();
    // The recording time now: program time with each wait for a key cut to its first second.
    std::int64_t RecordedNow();
    // The same for a recording that starts now: a wait for a key going on counts from here.
    std::int64_t RecordingStarts();
    // The line for the title given since the last call, or "".
    std::string TakeNotice();

    // The time of day now, in hundredths since midnight.
    static std::int32_t LocalDayTime();

private:
    using SteadyClock = std::chrono::steady_clock;
    static constexpr int KeyBufferSize = 32;
    static constexpr int CommandBufferSize = 8;

    bool TakeKeyLocked(platform::KeyStroke& key);
    session::Command TakeCommandLocked();
    bool WakeLocked() const;
    // The program time real time t stands for.
    std::int64_t ProgramMsAt(SteadyClock::time_point t) const;
    std::int64_t ProgramNowLocked() const;
    void BeginWaitLocked();
    void EndWaitLocked() { lastReturn_ = SteadyClock::now(); }
    // The recording clock up to now, the stretch since the last call spent waiting for a key or
    // not.
    void PassLocked(bool waitingForKey);
    void NotifyLocked(const std::string& notice);

    // The playback: whether it ends here (the user acted, or the script is used up); waits in
    // real time until program time ms (false when the user acted first, if interruptible).
    bool HandOverLocked();
    void EndPlayLocked(const std::string& why);
    bool PaceLocked(std::unique_lock<std::mutex>& lock, std::int64_t ms, bool interruptible);
    bool UserActedLocked() const { return keyCount_ > 0 || takeOver_; }
    bool PlayPollLocked(std::unique_lock<std::mutex>& lock, platform::KeyStroke& key, bool& done);
    bool PlayWaitLocked(std::unique_lock<std::mutex>& lock, platform::KeyStroke& key, int timeoutMs,
                        bool& done);

    HostHooks hooks_;
    std::int32_t dayStart_;
    std::int64_t seed_ = -1;
    std::atomic<int> exitCode_{-1};

    std::mutex mutex_;
    std::condition_variable wake_; // a key, a command, the end of the program, a pause toggled
    std::array<platform::KeyStroke, KeyBufferSize> keys_{};
    int keyHead_ = 0, keyCount_ = 0;
    std::array<session::Command, CommandBufferSize> commands_{};
    int commandCount_ = 0;

    // Program time, and the real time program time 0 stands for: a wait ends at anchor_ plus its
    // program time. The time the program computes moves the anchor on.
    std::atomic<std::int64_t> now_{0};
    SteadyClock::time_point anchor_ = SteadyClock::now();
    SteadyClock::time_point lastReturn_ = anchor_; // when the program's last wait returned
    bool blocking_ = false;                        // in a wait whose length is real time
    // Empty polls in a row with nothing else between them: the program is spinning on
    // "key pressed?", so later polls wait a little for a key instead of returning at once.
    int idlePolls_ = 0;
    SteadyClock::time_point lastIdlePoll_{};

    std::unique_ptr<session::ScriptPlayer> player_; // the script playing, if any
    bool paused_ = false;
    bool takeOver_ = false; // the user stepped back or forward while it played

    std::unique_ptr<platform::Display> pending_ = std::make_unique<platform::Display>();
    bool framePending_ = false;
    std::int64_t pendingRecordedMs_ = 0;

    capture::RecordingClock clock_;
    bool inKeyWait_ = false; // in WaitKey, or spinning on empty polls
    capture::Transcript* transcript_ = nullptr;
    std::string notice_;
};

} // namespace frontends::sdl
