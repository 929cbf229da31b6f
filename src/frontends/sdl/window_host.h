// The Host the program sees in the window: real time, keys queued by the event loop, frames
// handed to the event loop. No SDL here: the main thread is reached through two hooks, so the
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
#include "platform/display.h"
#include "platform/host.h"

namespace frontends::sdl {

struct HostHooks {
    std::function<void()> wakeMain; // a frame or a notice is waiting (from any thread)
    std::function<void(int)> tone;  // speaker frequency in Hz, 0 for silence
};

class WindowHost final : public platform::Host {
public:
    explicit WindowHost(HostHooks hooks);

    // Program thread.
    std::int64_t NowMs() override;
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override;
    void ToneOn(int freqHz) override;
    void ToneOff() override;
    void Present(const platform::Display& display) override;

    // Set before the program starts: the transcript each new picture is told to.
    void SetTranscript(capture::Transcript* transcript) { transcript_ = transcript; }
    // Any thread: a line for the window's title, which the main thread takes (the newest wins).
    void Notify(const std::string& notice);

    // Main thread.
    void PushKey(platform::KeyStroke key); // dropped when the buffer is full, as on the PC
    void RequestExit(int code);            // the first request's code stands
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

private:
    using SteadyClock = std::chrono::steady_clock;
    static constexpr int KeyBufferSize = 32;

    bool TakeKeyLocked(platform::KeyStroke& key);
    bool WakeLocked() const;
    // The recording clock up to now, the stretch since the last call spent waiting for a key or
    // not.
    void PassLocked(bool waitingForKey);

    HostHooks hooks_;
    const SteadyClock::time_point start_ = SteadyClock::now();
    std::atomic<int> exitCode_{-1};

    std::mutex mutex_;
    std::condition_variable wake_; // a key came or the program must end
    std::array<platform::KeyStroke, KeyBufferSize> keys_{};
    int keyHead_ = 0, keyCount_ = 0;
    // Empty polls in a row with nothing else between them: the program is spinning on
    // "key pressed?", so later polls wait a little for a key instead of returning at once.
    int idlePolls_ = 0;
    SteadyClock::time_point lastIdlePoll_{};

    std::unique_ptr<platform::Display> pending_ = std::make_unique<platform::Display>();
    bool framePending_ = false;
    std::int64_t pendingRecordedMs_ = 0;

    capture::RecordingClock clock_;
    bool inKeyWait_ = false; // in WaitKey, or spinning on empty polls
    capture::Transcript* transcript_ = nullptr;
    std::string notice_;
};

} // namespace frontends::sdl
