// The window's Host: every wait is a condition variable that a key, a command, the end of the
// program or its deadline wakes, so a program waiting for a key costs no processor time. Each
// wait also moves the recording clock on, so that a recording made in the window cuts long key
// waits. A script played answers the program instead of the keyboard, paced in real time.
#include "frontends/sdl/window_host.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/picture_source.h"

namespace frontends::sdl {

namespace {
using std::chrono::milliseconds;

// A poll this soon after an empty one, with no delay or new picture between, is a spin loop.
constexpr auto SpinGap = milliseconds(1);
// How long such a poll waits for a key (a key or the end of the program wakes it at once).
// After half a second of spinning the loop is plainly waiting for a key, so it may sleep longer.
constexpr auto SpinWait = milliseconds(10);
constexpr auto LongSpinWait = milliseconds(50);
constexpr int PatientSpins = 50;
// Real time that fell behind program time by more than this (the machine stalled, a replay ran)
// is not caught up: the pace goes on from now.
constexpr std::int64_t MaxLagMs = 100;

void CopyPicture(const platform::Display& from, platform::Display& to) {
    platform::CopyPictureCells(from, to);
    to.version = from.version;
    // The text picture does not show the graphics screen; skip its 300 KB there.
    if (from.mode == platform::Mode::Graphics) {
        to.pixels = from.pixels;
    }
}
} // namespace

WindowHost::WindowHost(HostHooks hooks, std::int32_t dayStart)
    : hooks_(std::move(hooks)), dayStart_(dayStart) {}

std::int32_t WindowHost::LocalDayTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
           static_cast<std::int32_t>(ms / 10);
}

platform::TimeOfDay WindowHost::Clock() { return session::TimeOfDayAt(dayStart_, now_.load()); }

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

std::int64_t WindowHost::ProgramMsAt(SteadyClock::time_point t) const {
    return std::chrono::duration_cast<milliseconds>(t - anchor_).count();
}

std::int64_t WindowHost::ProgramNowLocked() const {
    const std::int64_t now = now_.load();
    return blocking_ ? std::max(now, ProgramMsAt(SteadyClock::now())) : now;
}

// The time the program computed since its last wait is not program time: the anchor moves on by
// it. A delay that overslept left real time ahead, which the next delay makes up, within limits.
void WindowHost::BeginWaitLocked() {
    const auto now = SteadyClock::now();
    anchor_ += now - lastReturn_;
    if (ProgramMsAt(now) - now_.load() > MaxLagMs) {
        anchor_ = now - milliseconds(now_.load());
    }
}

void WindowHost::PassLocked(bool waitingForKey) {
    capture::PassTime(clock_, ProgramNowLocked(), waitingForKey);
}

void WindowHost::Sleep(int delayMs) {
    std::unique_lock lock(mutex_);
    BeginWaitLocked();
    idlePolls_ = 0;
    PassLocked(false);
    inKeyWait_ = false;
    if (player_ != nullptr && !HandOverLocked()) {
        player_->Sleep(delayMs);
        now_ = player_->NowMs();
    } else {
        now_ += std::max(delayMs, 0);
    }
    PaceLocked(lock, now_.load(), false);
    PassLocked(false);
    EndWaitLocked();
}

// Between empty polls the program is waiting for a key; before any other poll it was busy.
bool WindowHost::PollKey(platform::KeyStroke& key) {
    std::unique_lock lock(mutex_);
    BeginWaitLocked();
    PassLocked(inKeyWait_);
    bool done = false;
    const bool played = PlayPollLocked(lock, key, done);
    if (done) {
        EndWaitLocked();
        return played;
    }
    const bool spinning = idlePolls_ > 0 && SteadyClock::now() - lastIdlePoll_ < SpinGap;
    bool got = false;
    if (spinning) {
        blocking_ = true;
        wake_.wait_for(lock, idlePolls_ > PatientSpins ? LongSpinWait : SpinWait,
                       [this] { return WakeLocked() || commandCount_ > 0; });
        blocking_ = false;
        got = TakeKeyLocked(key);
        now_ = std::max(now_.load() + (got ? 0 : 1), ProgramMsAt(SteadyClock::now()));
    } else {
        got = TakeKeyLocked(key);
        if (!got) {
            ++now_; // a millisecond of program time, none of real time
            anchor_ -= milliseconds(1);
        }
    }
    PassLocked(true);
    if (got) {
        idlePolls_ = 0;
        inKeyWait_ = false;
        capture::EndKeyWait(clock_);
    } else {
        ++idlePolls_;
        lastIdlePoll_ = SteadyClock::now();
        inKeyWait_ = true;
    }
    EndWaitLocked();
    return got;
}

bool WindowHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    std::unique_lock lock(mutex_);
    BeginWaitLocked();
    idlePolls_ = 0;
    PassLocked(inKeyWait_);
    inKeyWait_ = true;
    bool done = false;
    const bool played = PlayWaitLocked(lock, key, timeoutMs, done);
    if (done) {
        EndWaitLocked();
        return played;
    }
    const auto woken = [this] { return WakeLocked() || commandCount_ > 0; };
    blocking_ = true;
    if (timeoutMs < 0) {
        wake_.wait(lock, woken);
    } else {
        wake_.wait_for(lock, milliseconds(timeoutMs), woken);
    }
    blocking_ = false;
    now_ = std::max(now_.load(), ProgramMsAt(SteadyClock::now()));
    PassLocked(true);
    inKeyWait_ = false;
    EndWaitLocked();
    // The end of the program comes first, then a command (the session host takes it and waits
    // on), then a key.
    if (exitCode_.load() >= 0 || commandCount_ > 0) {
        return false;
    }
    const bool got = TakeKeyLocked(key);
    if (got) {
        capture::EndKeyWait(clock_);
    }
    return got;
}

int WindowHost::ExitRequested() {
    const int code = exitCode_.load();
    if (code >= 0) {
        return code;
    }
    std::lock_guard lock(mutex_);
    return player_ != nullptr ? player_->ExitRequested() : -1;
}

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

// --- The session ---

void WindowHost::Resume(const session::ResumePoint& point) {
    std::lock_guard lock(mutex_);
    now_ = point.ms;
    anchor_ = SteadyClock::now() - milliseconds(point.ms);
    lastReturn_ = SteadyClock::now();
    idlePolls_ = 0;
    inKeyWait_ = false;
    clock_.programMs = point.ms;
    capture::EndKeyWait(clock_);
    if (player_ != nullptr) {
        player_->Resume(point);
    }
}

session::HoldEnd WindowHost::Hold() {
    std::unique_lock lock(mutex_);
    while (player_ != nullptr && !HandOverLocked()) {
        // A script played steps on from the step at its own pace.
        const session::HoldEnd end = player_->Hold();
        if (!PaceLocked(lock, player_->NowMs(), true)) {
            EndPlayLocked("the keys are yours from here");
            break;
        }
        now_ = player_->NowMs();
        if (end != session::HoldEnd::Key || !player_->ScriptDone()) {
            return end;
        }
    }
    wake_.wait(lock, [this] { return WakeLocked() || commandCount_ > 0; });
    if (exitCode_.load() >= 0) {
        return session::HoldEnd::Exit;
    }
    if (commandCount_ > 0) {
        switch (TakeCommandLocked()) {
        case session::Command::Back:
            return session::HoldEnd::Back;
        case session::Command::Forward:
            return session::HoldEnd::Forward;
        default:
            return session::HoldEnd::Save;
        }
    }
    return session::HoldEnd::Key;
}

session::Command WindowHost::TakeCommand() {
    std::lock_guard lock(mutex_);
    return TakeCommandLocked();
}

// The user's commands first, then those of a script playing.
session::Command WindowHost::TakeCommandLocked() {
    if (commandCount_ > 0) {
        const session::Command command = commands_[0];
        std::move(commands_.begin() + 1, commands_.begin() + commandCount_, commands_.begin());
        --commandCount_;
        return command;
    }
    return player_ != nullptr ? player_->TakeCommand() : session::Command::None;
}

void WindowHost::PushCommand(session::Command command) {
    {
        std::lock_guard lock(mutex_);
        if (commandCount_ == CommandBufferSize) {
            return;
        }
        if (command == session::Command::Back) {
            keyCount_ = 0; // what was typed ahead belonged to the step left
        }
        if (player_ != nullptr && command != session::Command::Save) {
            takeOver_ = true;
        }
        commands_[commandCount_++] = command;
    }
    wake_.notify_all();
}

// --- The playback ---

void WindowHost::Play(session::ScriptItems script) {
    std::lock_guard lock(mutex_);
    dayStart_ = script.startHundredths;
    seed_ = script.seed;
    player_ = std::make_unique<session::ScriptPlayer>(std::move(script));
    player_->HandOverAtEnd();
}

bool WindowHost::Playing() {
    std::lock_guard lock(mutex_);
    return player_ != nullptr;
}

void WindowHost::TogglePause() {
    {
        std::lock_guard lock(mutex_);
        if (player_ == nullptr) {
            return;
        }
        paused_ = !paused_;
        NotifyLocked(paused_ ? "playback paused (Pause goes on)" : "playing");
    }
    wake_.notify_all();
}

bool WindowHost::HandOverLocked() {
    if (player_ == nullptr) {
        return true;
    }
    if (UserActedLocked()) {
        EndPlayLocked("the keys are yours from here");
    } else if (player_->ScriptDone() || player_->ExitRequested() >= 0) {
        if (player_->ExitRequested() < 0) {
            EndPlayLocked("the playback has ended: the keys are yours");
        }
    }
    return player_ == nullptr;
}

void WindowHost::EndPlayLocked(const std::string& why) {
    player_.reset();
    paused_ = false;
    takeOver_ = false;
    NotifyLocked(why);
}

// Waits until real time stands for program time ms; a pause stops the pace. An interruptible wait
// ends early, false, when the user acts.
bool WindowHost::PaceLocked(std::unique_lock<std::mutex>& lock, std::int64_t ms,
                            bool interruptible) {
    const auto acted = [this, interruptible] { return interruptible && UserActedLocked(); };
    for (;;) {
        if (exitCode_.load() >= 0) {
            return true;
        }
        if (acted()) {
            return false;
        }
        if (paused_) {
            const auto pausedAt = SteadyClock::now();
            wake_.wait(lock, [&] { return !paused_ || exitCode_.load() >= 0 || acted(); });
            anchor_ += SteadyClock::now() - pausedAt;
            continue;
        }
        const auto deadline = anchor_ + milliseconds(ms);
        if (SteadyClock::now() >= deadline) {
            return true;
        }
        wake_.wait_until(lock, deadline,
                         [&] { return exitCode_.load() >= 0 || paused_ || acted(); });
    }
}

// A poll answered by the script: at once, or, where its time jumps (an at item), when that time
// comes. done: false when the window's own rules answer instead (the playback ended).
bool WindowHost::PlayPollLocked(std::unique_lock<std::mutex>& lock, platform::KeyStroke& key,
                                bool& done) {
    if (player_ == nullptr || HandOverLocked()) {
        return false;
    }
    const std::int64_t before = now_.load();
    platform::KeyStroke played;
    const bool got = player_->PollKey(played);
    const std::int64_t ms = player_->NowMs();
    if (!got && ms - before <= 1) {
        now_ = ms; // as a poll of the window's own: no real time
        anchor_ -= milliseconds(ms - before);
        done = true;
        return false;
    }
    if (!PaceLocked(lock, ms, true)) {
        EndPlayLocked("the keys are yours from here");
        now_ = std::clamp(ProgramMsAt(SteadyClock::now()), before, ms);
        return false;
    }
    now_ = ms;
    done = true;
    if (got) {
        key = played;
        capture::EndKeyWait(clock_);
    }
    return got;
}

// A key wait answered by the script when its next key is due; the user's key before that ends
// the playback and is the answer.
bool WindowHost::PlayWaitLocked(std::unique_lock<std::mutex>& lock, platform::KeyStroke& key,
                                int timeoutMs, bool& done) {
    if (player_ == nullptr || HandOverLocked()) {
        return false;
    }
    const std::int64_t before = now_.load();
    platform::KeyStroke played;
    const bool got = player_->WaitKey(played, timeoutMs);
    const std::int64_t ms = player_->NowMs();
    if (!PaceLocked(lock, ms, true)) {
        EndPlayLocked("the keys are yours from here");
        now_ = std::clamp(ProgramMsAt(SteadyClock::now()), before, ms);
        return false;
    }
    now_ = ms;
    if (!got && player_->ScriptDone() && player_->ExitRequested() < 0) {
        EndPlayLocked("the playback has ended: the keys are yours");
        return false; // the window's own wait goes on
    }
    done = true;
    PassLocked(true);
    inKeyWait_ = false;
    if (got) {
        key = played;
        capture::EndKeyWait(clock_);
    }
    return got;
}

// --- The main thread's side ---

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
    return capture::RecordedAt(clock_, ProgramNowLocked(), inKeyWait_);
}

std::int64_t WindowHost::RecordingStarts() {
    std::lock_guard lock(mutex_);
    PassLocked(inKeyWait_);
    capture::EndKeyWait(clock_);
    return clock_.recordedMs;
}

void WindowHost::NotifyLocked(const std::string& notice) {
    notice_ = notice;
    if (hooks_.wakeMain) {
        hooks_.wakeMain();
    }
}

void WindowHost::Notify(const std::string& notice) {
    std::lock_guard lock(mutex_);
    NotifyLocked(notice);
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
