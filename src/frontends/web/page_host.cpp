// The browser's Host. The program polls for keys between animation steps and, in the field
// editor, in a loop of its own: a run of empty polls with no delay between them counts as
// waiting, and then each poll waits for a key (or a moment) instead of spinning.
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

// Display pixels 0x00RRGGBB as the canvas takes them: bytes R, G, B, A.
void ToCanvas(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) {
        p = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
    }
}
} // namespace

PageHost::PageHost() : startMs_(emscripten_get_now()), lastYieldMs_(startMs_) {}

std::int64_t PageHost::NowMs() {
    return static_cast<std::int64_t>(emscripten_get_now() - startMs_);
}

platform::TimeOfDay PageHost::Clock() {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_nsec / 10000000)};
}

void PageHost::Yield(int waitMs) {
    cv_wait(waitMs);
    lastYieldMs_ = emscripten_get_now();
}

void PageHost::Sleep(int delayMs) {
    idlePolls_ = 0;
    if (delayMs >= HeldMs) {
        Tell();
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

bool PageHost::TakeKey(platform::KeyStroke& key) {
    char name[32];
    char code[32];
    while (exitCode_ < 0 && cv_key_count() > 0) {
        const int flags = cv_take_key(name, sizeof name, code, sizeof code);
        const bool alt = (flags & 1) != 0;
        const MappedKey mapped =
            (flags & 4) != 0 ? MapNamedKey(name, alt) : MapKey({name, code, alt, (flags & 2) != 0});
        if (mapped.action == KeyAction::Break) {
            exitCode_ = platform::BreakExitCode;
        } else if (mapped.action == KeyAction::Key) {
            key = mapped.key;
            return true;
        }
    }
    return false;
}

bool PageHost::PollKey(platform::KeyStroke& key) {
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
    idlePolls_ = 0;
    Tell();
    const double until = emscripten_get_now() + timeoutMs;
    while (!TakeKey(key)) {
        if (exitCode_ >= 0) {
            return false;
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
