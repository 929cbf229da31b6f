// The browser's Host. The program polls for keys between animation steps and, in the field
// editor, in a loop of its own: a run of empty polls with no delay between them counts as
// waiting, and then each poll waits for a key (or a moment) instead of spinning. A session being
// played answers from its script player, the page waiting for real time to catch up.
#include "frontends/web/page_host.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>

#include "frontends/web/keymap.h"
#include "platform/render.h"

extern "C" {
// page.js: the page's side.
void cv_show(const std::uint32_t* on, const std::uint32_t* off, int width, int height);
int cv_key_count();
// Copies the first queued key press out (key, code) and drops it; bit 0 alt, bit 1 ctrl, bit 2
// an on-screen key, whose key is its script name.
int cv_take_key(char* key, int keyLength, char* code, int codeLength);
// The same of the first queued key press, left in the queue.
int cv_peek_key(char* key, int keyLength, char* code, int codeLength);
// The first queued session command, taken (0 none, 1 back, 2 forward, 3 save), and how many wait.
int cv_take_command();
int cv_command_count();
// Whether the page opened another session to play.
int cv_session_pending();
// Waits up to ms, or until a key press is queued (Asyncify).
void cv_wait(int ms);
void cv_tone(int freqHz);
// The transcript lines of one step, for the screen reader's region.
void cv_tell(const char* lines);
}

namespace frontends::web {

namespace {
// Empty polls in a row with no delay between them after which the program counts as waiting.
constexpr int IdlePollLimit = 50;
// How long one waiting poll may wait: short enough for a program that watches the clock.
constexpr int IdlePollWaitMs = 20;
// The longest the program may keep the browser from its turn while it computes and polls.
constexpr double BusyLimitMs = 30;
// A pause at least this long holds the screen for reading: the reader is told then, not only at
// the next wait for a key (shorter pauses are animation frames).
constexpr int HeldMs = 1000;
// How far a played session's program time may run ahead of real time before the page waits.
constexpr std::int64_t PaceSlackMs = 10;

// Display pixels 0x00RRGGBB as the canvas takes them: bytes R, G, B, A.
void ToCanvas(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) {
        p = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
}

// Hundredths of a second since midnight, local time.
std::int32_t TimeOfDayNow() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
           static_cast<std::int32_t>(now.tv_nsec / 10000000);
}

session::Command ToCommand(int code) {
    constexpr session::Command commands[] = {session::Command::None, session::Command::Back,
                                             session::Command::Forward, session::Command::Save};
    return code >= 1 && code <= 3 ? commands[code] : session::Command::None;
}
} // namespace

PageHost::PageHost() : startMs_(emscripten_get_now()), lastYieldMs_(startMs_) {}

void PageHost::Begin(std::unique_ptr<session::ScriptItems> script) {
    startMs_ = emscripten_get_now();
    lastYieldMs_ = startMs_;
    exitCode_ = -1;
    idlePolls_ = 0;
    if (script) {
        dayStart_ = script->startHundredths;
        seed_ = script->seed;
        player_ = std::make_unique<session::ScriptPlayer>(std::move(*script));
    } else {
        dayStart_ = TimeOfDayNow();
        seed_ = -1;
        player_.reset();
    }
}

std::int64_t PageHost::RealMs() const {
    return static_cast<std::int64_t>(emscripten_get_now() - startMs_);
}

std::int64_t PageHost::NowMs() { return player_ ? player_->NowMs() : RealMs(); }

// The same time of day a replay of the session computes.
platform::TimeOfDay PageHost::Clock() { return session::TimeOfDayAt(dayStart_, NowMs()); }

// --- Playing a session ---

// The program goes on live from the played program time, as if no real time had passed.
void PageHost::StopPlaying() {
    startMs_ = emscripten_get_now() - static_cast<double>(player_->NowMs()) - 0.5;
    player_.reset();
}

void PageHost::StopWhenTouched() {
    if (player_ && (KeyQueued() || exitCode_ >= 0 || cv_command_count() > 0)) {
        StopPlaying();
    }
}

// After a call the player answered: wait until real time reaches its program time, then hand
// over where its script ended (a break in it ends the program as it did).
void PageHost::Pace() {
    while (player_) {
        StopWhenTouched();
        const std::int64_t ahead = player_ ? player_->NowMs() - RealMs() : 0;
        if (ahead <= PaceSlackMs) {
            break;
        }
        Yield(static_cast<int>(ahead));
    }
    if (player_ && player_->ExitRequested() == platform::BreakExitCode) {
        exitCode_ = platform::BreakExitCode;
    }
    if (player_ && player_->ScriptDone()) {
        StopPlaying();
    }
    if (emscripten_get_now() - lastYieldMs_ > BusyLimitMs) {
        Yield(0);
    }
}

void PageHost::Resume(const session::ResumePoint& point) {
    if (player_) {
        player_->Resume(point);
    }
    startMs_ = emscripten_get_now() - static_cast<double>(point.ms) - 0.5;
}

session::HoldEnd PageHost::Hold() {
    Tell();
    for (;;) {
        CheckNewSession();
        StopWhenTouched();
        if (player_) {
            const session::HoldEnd end = player_->Hold();
            Pace();
            if (end != session::HoldEnd::Exit || exitCode_ >= 0) {
                return end;
            }
            if (player_) {
                StopPlaying(); // the script ended at the step: the person goes on from it
            }
            continue;
        }
        if (exitCode_ >= 0) {
            return session::HoldEnd::Exit;
        }
        switch (ToCommand(cv_take_command())) {
        case session::Command::Back:
            return session::HoldEnd::Back;
        case session::Command::Forward:
            return session::HoldEnd::Forward;
        case session::Command::Save:
            return session::HoldEnd::Save;
        case session::Command::None:
            break;
        }
        if (KeyQueued()) {
            return session::HoldEnd::Key;
        }
        if (exitCode_ < 0) {
            waiting_ = true;
            Yield(-1);
            waiting_ = false;
        }
    }
}

// The person's command stops a session being played; else the script's own steps are taken.
session::Command PageHost::TakeCommand() {
    StopWhenTouched();
    if (player_) {
        return player_->TakeCommand();
    }
    return ToCommand(cv_take_command());
}

void PageHost::CheckNewSession() {
    if (cv_session_pending() != 0) {
        throw NewSession{};
    }
}

void PageHost::Yield(int waitMs) {
    cv_wait(waitMs);
    lastYieldMs_ = emscripten_get_now();
    CheckNewSession();
}

void PageHost::Sleep(int delayMs) {
    CheckNewSession();
    idlePolls_ = 0;
    if (delayMs >= HeldMs) {
        Tell();
    }
    if (player_) {
        player_->Sleep(delayMs);
        Pace();
        return;
    }
    Yield(std::max(delayMs, 0));
}

void PageHost::SetReader(bool on) {
    reader_ = on ? std::make_unique<capture::TranscriptLines>() : nullptr;
    toldAt_ = -1;
    Tell();
}

void PageHost::Tell() {
    if (!reader_ || shown_ == nullptr || toldAt_ == presented_) {
        return;
    }
    toldAt_ = presented_;
    const std::string& lines = reader_->Show(*shown_, NowMs());
    if (!lines.empty()) {
        cv_tell(lines.c_str());
    }
}

namespace {
// A key of the page's queue: flags 1 Alt, 2 Ctrl, 4 named by the strip (a script name).
MappedKey MapQueued(int flags, const char* name, const char* code) {
    const bool alt = (flags & 1) != 0;
    return (flags & 4) != 0 ? MapNamedKey(name, alt) : MapKey({name, code, alt, (flags & 2) != 0});
}
} // namespace

bool PageHost::TakeKey(platform::KeyStroke& key) {
    char name[32];
    char code[32];
    while (exitCode_ < 0 && cv_key_count() > 0) {
        const int flags = cv_take_key(name, sizeof name, code, sizeof code);
        const MappedKey mapped = MapQueued(flags, name, code);
        if (mapped.action == KeyAction::Break) {
            exitCode_ = platform::BreakExitCode;
        } else if (mapped.action == KeyAction::Key) {
            key = mapped.key;
            return true;
        }
    }
    return false;
}

bool PageHost::KeyQueued() {
    char name[32];
    char code[32];
    while (exitCode_ < 0 && cv_key_count() > 0) {
        const int flags = cv_peek_key(name, sizeof name, code, sizeof code);
        const MappedKey mapped = MapQueued(flags, name, code);
        if (mapped.action == KeyAction::Key) {
            return true;
        }
        platform::KeyStroke ignored;
        TakeKey(ignored); // a break, or a key the program does not see
    }
    return false;
}

bool PageHost::PollKey(platform::KeyStroke& key) {
    CheckNewSession();
    if (player_) {
        const bool got = player_->PollKey(key);
        Pace();
        return got;
    }
    if (TakeKey(key)) {
        idlePolls_ = 0;
        return true;
    }
    if (++idlePolls_ >= IdlePollLimit) {
        if (idlePolls_ == IdlePollLimit) {
            Tell(); // once, as the polls turn into a wait
        }
        waiting_ = true;
        Yield(IdlePollWaitMs);
        waiting_ = false;
    } else if (emscripten_get_now() - lastYieldMs_ > BusyLimitMs) {
        Yield(0);
    }
    if (TakeKey(key)) {
        idlePolls_ = 0; // the next run of empty polls is a new wait
        return true;
    }
    return false;
}

bool PageHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    CheckNewSession();
    idlePolls_ = 0;
    Tell();
    double until = emscripten_get_now() + timeoutMs;
    if (player_) {
        const std::int64_t from = player_->NowMs();
        if (player_->WaitKey(key, timeoutMs)) {
            Pace();
            return true;
        }
        const std::int64_t spent = player_->NowMs() - from;
        Pace();
        if (player_ || exitCode_ >= 0) {
            return false; // the time ran out, or the script steps (TakeCommand)
        }
        // Handed over: the wait goes on live for what is left of it.
        until = emscripten_get_now() + static_cast<double>(timeoutMs - spent);
    }
    while (!TakeKey(key)) {
        if (exitCode_ >= 0 || cv_command_count() > 0) {
            return false; // a command is taken by the session, which waits again
        }
        int waitMs = -1;
        if (timeoutMs >= 0) {
            waitMs = static_cast<int>(until - emscripten_get_now());
            if (waitMs <= 0) {
                return false;
            }
        }
        waiting_ = true;
        Yield(waitMs);
        waiting_ = false;
    }
    return true;
}

void PageHost::ToneOn(int freqHz) { cv_tone(freqHz); }

void PageHost::ToneOff() { cv_tone(0); }

void PageHost::Present(const platform::Display& display) {
    if (player_) {
        player_->Present(display);
    }
    shown_ = &display;
    ++presented_;
    const int width = platform::PictureWidth(display);
    const int height = platform::PictureHeight(display);
    for (int phase = 0; phase < 2; ++phase) {
        phases_[phase].resize(static_cast<std::size_t>(width) * height);
        platform::Render(display, phase == 0, phase == 0, phases_[phase].data());
        ToCanvas(phases_[phase]);
    }
    cv_show(phases_[0].data(), phases_[1].data(), width, height);
}

} // namespace frontends::web
