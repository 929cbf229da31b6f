// The virtual clock and the delivery rules of scripted keys.
#include "frontends/headless/script_host.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "frontends/capture/dump.h"
#include "frontends/capture/png_write.h"
#include "frontends/headless/status.h"

namespace frontends::headless {

namespace {
using Kind = ScriptItem::Kind;

// A scripted key is due no sooner than this after the previous key was read.
constexpr std::int64_t KeyGapMs = 100;
// Empty polls in a row, with no delay between them, after which a program whose script is used
// up counts as waiting for a key (the field editor busy-polls); far more than any animation
// polls without a delay.
constexpr int IdlePollLimit = 20000;
// Empty polls in a row with nothing at all between them (no delay, no change of the display, no
// look at the clock), after which the clock jumps to the next scripted moment instead of
// creeping there a millisecond a poll: the program would see nothing else on the way.
constexpr int QuietPollsBeforeJump = 1000;
// Program time a run may go on after its script is used up without ever waiting for a key.
constexpr std::int64_t EndlessLimitMs = 60LL * 60 * 1000;

// Writes text to path; the reason when it cannot.
std::string WriteFile(const std::string& path, const std::string& text) {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return std::strerror(errno);
    }
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    std::string why = written ? "" : std::strerror(errno);
    errno = 0;
    if (std::fclose(file) != 0 && why.empty()) {
        why = std::strerror(errno);
    }
    return why;
}
} // namespace

ScriptHost::ScriptHost(ScriptItems items, std::string outDir)
    : items_(std::move(items)), outDir_(std::move(outDir)) {}

platform::TimeOfDay ScriptHost::Clock() {
    quietPolls_ = 0;
    // The day starts at 12:00:00.00 and follows the virtual clock.
    const std::int64_t hundredths = 12LL * 360000 + now_ / 10;
    platform::TimeOfDay time;
    time.hours = static_cast<int>((hundredths / 360000) % 24);
    time.minutes = static_cast<int>((hundredths / 6000) % 60);
    time.seconds = static_cast<int>((hundredths / 100) % 60);
    time.hundredths = static_cast<int>(hundredths % 100);
    return time;
}

void ScriptHost::Present(const platform::Display& display) {
    display_ = &display;
    quietPolls_ = 0;
    capture::EndKeyWait(clock_);
    if (transcript_ != nullptr) {
        transcript_->Show(display, now_);
    }
    if (gif_ != nullptr) {
        gif_->Show(display, clock_.recordedMs);
    }
}

void ScriptHost::SetRecorders(capture::GifRecording* gif, capture::Transcript* transcript) {
    gif_ = gif;
    transcript_ = transcript;
    if (gif_ != nullptr && display_ != nullptr && RecordsFromStart(items_)) {
        gif_->Start(*display_, clock_.recordedMs);
    }
}

void ScriptHost::FinishRecording() {
    if (gif_ != nullptr) {
        gif_->Finish(clock_.recordedMs + capture::MaxRecordedKeyWaitMs);
    }
}

void ScriptHost::PassTime(bool waitingForKey) { capture::PassTime(clock_, now_, waitingForKey); }

void ScriptHost::Write(const std::string& path, const std::string& dump) {
    std::string why = WriteFile(path + ".txt", dump);
    const char* failed = ".txt";
    if (why.empty() && !capture::WritePng(*display_, path + ".png", why)) {
        failed = ".png";
    }
    if (!why.empty()) {
        writeFailure_ = path + failed + ": " + why;
        exitCode_ = DumpFailedStatus;
    }
}

void ScriptHost::TakeScreen(const std::string& name) {
    lastScreen_ = name;
    if (display_ == nullptr || !writeFailure_.empty()) {
        return;
    }
    std::string dump = capture::TextDump(*display_, now_);
    if (!outDir_.empty()) {
        Write(outDir_ + "/" + name, dump);
    }
    screens_[name] = std::move(dump);
    ++taken_[name];
    ++activity_;
}

void ScriptHost::TakeFinal() {
    if (!finalTaken_) {
        const std::string last = lastScreen_;
        TakeScreen("final");
        lastScreen_ = last;
        finalTaken_ = true;
    }
}

std::vector<std::string> ScriptHost::ScreensLeft() const {
    std::vector<std::string> names;
    for (std::size_t i = next_; i < items_.list.size(); ++i) {
        if (items_.list[i].kind == Kind::Screen) {
            names.emplace_back(items_.Characters(items_.list[i]));
        }
    }
    return names;
}

// Moves past one key of the head item (one character of a text), or past the whole item.
void ScriptHost::Pop() {
    const ScriptItem& head = items_.list[next_];
    if (head.kind == Kind::Text && ++textAt_ < head.length) {
        return;
    }
    textAt_ = 0;
    ++next_;
    if (ScriptDone()) {
        usedUpAt_ = std::max(now_, cursor_);
    }
}

// Consumes the waits and the screens that are due at the head of the script.
void ScriptHost::Advance() {
    ++activity_;
    while (!ScriptDone()) {
        const ScriptItem& head = items_.list[next_];
        if (head.kind == Kind::Wait) {
            cursor_ += head.value;
        } else if (head.kind == Kind::Screen && now_ >= cursor_) {
            TakeScreen(std::string(items_.Characters(head)));
        } else if (head.kind == Kind::Record && now_ >= cursor_) {
            if (gif_ != nullptr && head.value == 1 && display_ != nullptr) {
                capture::EndKeyWait(clock_); // the recording sees a wait going on from its start
                gif_->Start(*display_, clock_.recordedMs);
            } else if (gif_ != nullptr && head.value == 0) {
                gif_->Stop(clock_.recordedMs);
            }
        } else {
            return;
        }
        Pop();
    }
}

std::int64_t ScriptHost::DueTime() const { return std::max(cursor_, lastRead_ + KeyGapMs); }

// When the head of the script is due: a screen or a record item at the cursor, a key at its due
// time.
std::int64_t ScriptHost::NextMoment() const {
    const Kind kind = items_.list[next_].kind;
    return kind == Kind::Screen || kind == Kind::Record ? cursor_ : DueTime();
}

bool ScriptHost::TakeDueKey(platform::KeyStroke& key) {
    if (exitCode_ >= 0 || ScriptDone() || now_ < DueTime()) {
        return false;
    }
    const ScriptItem& head = items_.list[next_];
    if (head.kind == Kind::Break) {
        exitCode_ = platform::BreakExitCode;
    } else if (head.kind == Kind::Key) {
        key = head.key;
    } else if (head.kind == Kind::Text) {
        key = platform::KeyStroke{static_cast<std::uint8_t>(items_.Characters(head)[textAt_]), 0};
    } else {
        return false;
    }
    Pop();
    lastRead_ = now_;
    cursor_ = now_;
    capture::EndKeyWait(clock_);
    return exitCode_ < 0;
}

void ScriptHost::StopIfEndless() {
    if (exitCode_ < 0 && ScriptDone() && now_ - usedUpAt_ > EndlessLimitMs) {
        TakeFinal();
        if (exitCode_ < 0) {
            exitCode_ = EndlessStatus;
        }
    }
}

void ScriptHost::Sleep(int delayMs) {
    idlePolls_ = 0;
    quietPolls_ = 0;
    Advance();
    now_ += std::max(delayMs, 0);
    PassTime(false);
    StopIfEndless();
}

bool ScriptHost::PollKey(platform::KeyStroke& key) {
    Advance();
    if (TakeDueKey(key)) {
        idlePolls_ = 0;
        quietPolls_ = 0;
        return true;
    }
    if (exitCode_ < 0 && ScriptDone() && ++idlePolls_ >= IdlePollLimit) {
        TakeFinal();
        if (exitCode_ < 0) {
            exitCode_ = 0;
        }
    }
    if (exitCode_ < 0) {
        const bool jump = !ScriptDone() && ++quietPolls_ >= QuietPollsBeforeJump;
        now_ = jump ? std::max(now_ + 1, NextMoment()) : now_ + 1;
        PassTime(true);
        StopIfEndless();
    }
    return false;
}

bool ScriptHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    idlePolls_ = 0;
    quietPolls_ = 0;
    const std::int64_t limit = timeoutMs < 0 ? INT64_MAX : now_ + timeoutMs;
    for (;;) {
        Advance();
        if (TakeDueKey(key)) {
            return true;
        }
        if (exitCode_ >= 0) {
            return false;
        }
        if (ScriptDone()) {
            // The script is used up while the program waits: the run ends here.
            TakeFinal();
            if (exitCode_ < 0) {
                exitCode_ = 0;
            }
            return false;
        }
        const std::int64_t next = NextMoment();
        if (next > limit) {
            now_ = limit;
            PassTime(true);
            return false;
        }
        now_ = std::max(now_, next);
        PassTime(true);
    }
}

void ScriptHost::ToneOn(int freqHz) {
    toneHz_ = freqHz;
    tones_.push_back(freqHz);
}

int ScriptHost::GraphicsInitStatus(int attempt) {
    if (attempt >= 1 && attempt <= static_cast<int>(graphicsStatuses_.size())) {
        return graphicsStatuses_[attempt - 1];
    }
    return 0;
}

} // namespace frontends::headless
