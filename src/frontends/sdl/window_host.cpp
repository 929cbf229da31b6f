// The window's Host: every wait is a condition variable that a key, the end of the program or
// its deadline wakes, so a program waiting for a key costs no processor time. Each wait also
// moves the recording clock on, so that a recording made in the window cuts long key waits.
#include "frontends/sdl/window_host.h"

#include <ctime>
#include <utility>

#include "platform/picture_source.h"

namespace frontends::sdl {

namespace {
// A poll this soon after an empty one, with no delay or new picture between, is a spin loop.
constexpr auto SpinGap = std::chrono::milliseconds(1);
// How long such a poll waits for a key (a key or the end of the program wakes it at once).
// After half a second of spinning the loop is plainly waiting for a key, so it may sleep longer.
constexpr auto SpinWait = std::chrono::milliseconds(10);
constexpr auto LongSpinWait = std::chrono::milliseconds(50);
constexpr int PatientSpins = 50;

void CopyPicture(const platform::Display& from, platform::Display& to) {
    platform::CopyPictureCells(from, to);
    to.version = from.version;
    // The text picture does not show the graphics screen; skip its 300 KB there.
    if (from.mode == platform::Mode::Graphics) {
        to.pixels = from.pixels;
    }
}
} // namespace

WindowHost::WindowHost(HostHooks hooks) : hooks_(std::move(hooks)) {}

std::int64_t WindowHost::NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start_)
        .count();
}

platform::TimeOfDay WindowHost::Clock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    platform::TimeOfDay time;
    time.hours = local.tm_hour;
    time.minutes = local.tm_min;
    time.seconds = local.tm_sec;
    time.hundredths = static_cast<int>(ms / 10);
    return time;
}

bool WindowHost::WakeLocked() const { return keyCount_ > 0 || exitCode_.load() >= 0; }

bool WindowHost::TakeKeyLocked(platform::KeyStroke& key) {
    if (keyCount_ == 0) {
        return false;
    }
    key = keys_[keyHead_];
    keyHead_ = (keyHead_ + 1) % KeyBufferSize;
    --keyCount_;
    return true;
}

void WindowHost::PassLocked(bool waitingForKey) {
    capture::PassTime(clock_, NowMs(), waitingForKey);
}

void WindowHost::Sleep(int delayMs) {
    std::unique_lock lock(mutex_);
    idlePolls_ = 0;
    PassLocked(false);
    inKeyWait_ = false;
    if (delayMs <= 0) {
        return;
    }
    const auto deadline = SteadyClock::now() + std::chrono::milliseconds(delayMs);
    wake_.wait_until(lock, deadline, [this] { return exitCode_.load() >= 0; });
    PassLocked(false);
}

// Between empty polls the program is waiting for a key; before any other poll it was busy.
bool WindowHost::PollKey(platform::KeyStroke& key) {
    std::unique_lock lock(mutex_);
    PassLocked(inKeyWait_);
    if (idlePolls_ > 0 && SteadyClock::now() - lastIdlePoll_ < SpinGap) {
        wake_.wait_for(lock, idlePolls_ > PatientSpins ? LongSpinWait : SpinWait,
                       [this] { return WakeLocked(); });
    }
    PassLocked(true);
    if (TakeKeyLocked(key)) {
        idlePolls_ = 0;
        inKeyWait_ = false;
        capture::EndKeyWait(clock_);
        return true;
    }
    ++idlePolls_;
    lastIdlePoll_ = SteadyClock::now();
    inKeyWait_ = true;
    return false;
}

bool WindowHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    std::unique_lock lock(mutex_);
    idlePolls_ = 0;
    PassLocked(inKeyWait_);
    inKeyWait_ = true;
    if (timeoutMs < 0) {
        wake_.wait(lock, [this] { return WakeLocked(); });
    } else {
        wake_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return WakeLocked(); });
    }
    PassLocked(true);
    inKeyWait_ = false;
    if (exitCode_.load() >= 0) {
        return false;
    }
    const bool got = TakeKeyLocked(key);
    if (got) {
        capture::EndKeyWait(clock_);
    }
    return got;
}

int WindowHost::ExitRequested() { return exitCode_.load(); }

void WindowHost::ToneOn(int freqHz) {
    if (hooks_.tone) {
        hooks_.tone(freqHz > 0 ? freqHz : 0);
    }
}

void WindowHost::ToneOff() {
    if (hooks_.tone) {
        hooks_.tone(0);
    }
}

void WindowHost::Present(const platform::Display& display) {
    if (transcript_ != nullptr) {
        transcript_->Show(display, NowMs());
    }
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        idlePolls_ = 0;
        PassLocked(inKeyWait_);
        inKeyWait_ = false;
        capture::EndKeyWait(clock_);
        CopyPicture(display, *pending_);
        pendingRecordedMs_ = clock_.recordedMs;
        wake = !framePending_;
        framePending_ = true;
    }
    // One wake-up per frame the main thread has not taken yet; it always takes the newest.
    if (wake && hooks_.wakeMain) {
        hooks_.wakeMain();
    }
}

void WindowHost::PushKey(platform::KeyStroke key) {
    {
        std::lock_guard lock(mutex_);
        if (keyCount_ == KeyBufferSize) {
            return;
        }
        keys_[(keyHead_ + keyCount_) % KeyBufferSize] = key;
        ++keyCount_;
    }
    wake_.notify_all();
}

void WindowHost::RequestExit(int code) {
    {
        std::lock_guard lock(mutex_);
        int none = -1;
        exitCode_.compare_exchange_strong(none, code);
    }
    wake_.notify_all();
}

bool WindowHost::TakeFrame(std::unique_ptr<platform::Display>& frame, std::int64_t* recordedMs) {
    std::lock_guard lock(mutex_);
    if (!framePending_) {
        return false;
    }
    std::swap(frame, pending_);
    framePending_ = false;
    if (recordedMs != nullptr) {
        *recordedMs = pendingRecordedMs_;
    }
    return true;
}

std::int64_t WindowHost::RecordedNow() {
    std::lock_guard lock(mutex_);
    return capture::RecordedAt(clock_, NowMs(), inKeyWait_);
}

std::int64_t WindowHost::RecordingStarts() {
    std::lock_guard lock(mutex_);
    PassLocked(inKeyWait_);
    capture::EndKeyWait(clock_);
    return clock_.recordedMs;
}

void WindowHost::Notify(const std::string& notice) {
    {
        std::lock_guard lock(mutex_);
        notice_ = notice;
    }
    if (hooks_.wakeMain) {
        hooks_.wakeMain();
    }
}

std::string WindowHost::TakeNotice() {
    std::lock_guard lock(mutex_);
    return std::exchange(notice_, {});
}

bool WindowHost::FrameWaiting() {
    std::lock_guard lock(mutex_);
    return framePending_;
}

} // namespace frontends::sdl
