// The virtual clock and the delivery rules of scripted keys.
#include "frontends/headless/script_host.h"

#include <algorithm>
#include <fstream>

#include "frontends/headless/dump.h"

namespace frontends::headless {

namespace {
// A scripted key is due no sooner than this after the previous key was read.
constexpr std::int64_t KeyGapMs = 100;
// Empty polls in a row, with no delay between them, after which a program whose script is used
// up counts as waiting for a key (the field editor busy-polls); far more than any animation
// polls without a delay.
constexpr int IdlePollLimit = 20000;
} // namespace

ScriptHost::ScriptHost(std::vector<ScriptItem> items, std::string outDir)
    : items_(items.begin(), items.end()), outDir_(std::move(outDir)) {}

platform::TimeOfDay ScriptHost::Clock() {
    // The day starts at 12:00:00.00 and follows the virtual clock.
    const std::int64_t hundredths = 12LL * 360000 + now_ / 10;
    platform::TimeOfDay time;
    time.hours = static_cast<int>((hundredths / 360000) % 24);
    time.minutes = static_cast<int>((hundredths / 6000) % 60);
    time.seconds = static_cast<int>((hundredths / 100) % 60);
    time.hundredths = static_cast<int>(hundredths % 100);
    return time;
}

void ScriptHost::TakeScreen(const std::string& name) {
    lastScreen_ = name;
    if (display_ == nullptr) {
        return;
    }
    std::string dump = TextDump(*display_, now_);
    if (!outDir_.empty()) {
        std::ofstream text(outDir_ + "/" + name + ".txt", std::ios::binary);
        text << dump;
        if (!text || !WritePng(*display_, outDir_ + "/" + name + ".png")) {
            writeFailed_ = true;
        }
    }
    screens_[name] = std::move(dump);
}

void ScriptHost::TakeFinal() {
    if (!finalTaken_) {
        const std::string last = lastScreen_;
        TakeScreen("final");
        lastScreen_ = last;
        finalTaken_ = true;
    }
}

// Consumes the waits and the screens that are due at the head of the script.
void ScriptHost::Advance() {
    ++activity_;
    while (!items_.empty()) {
        ScriptItem& item = items_.front();
        if (item.kind == ScriptItem::Kind::Wait) {
            cursor_ += item.waitMs;
        } else if (item.kind == ScriptItem::Kind::Screen && now_ >= cursor_) {
            TakeScreen(item.name);
        } else {
            return;
        }
        items_.pop_front();
    }
}

std::int64_t ScriptHost::DueTime() const { return std::max(cursor_, lastRead_ + KeyGapMs); }

bool ScriptHost::TakeDueKey(platform::KeyStroke& key) {
    if (items_.empty() || now_ < DueTime()) {
        return false;
    }
    const ScriptItem& item = items_.front();
    if (item.kind == ScriptItem::Kind::Break) {
        exitCode_ = platform::BreakExitCode;
    } else if (item.kind == ScriptItem::Kind::Key) {
        key = item.key;
    } else {
        return false;
    }
    items_.pop_front();
    lastRead_ = now_;
    cursor_ = now_;
    return exitCode_ < 0;
}

void ScriptHost::Sleep(int delayMs) {
    idlePolls_ = 0;
    Advance();
    now_ += std::max(delayMs, 0);
}

bool ScriptHost::PollKey(platform::KeyStroke& key) {
    Advance();
    if (TakeDueKey(key)) {
        idlePolls_ = 0;
        return true;
    }
    if (exitCode_ < 0 && items_.empty() && ++idlePolls_ >= IdlePollLimit) {
        TakeFinal();
        exitCode_ = 0;
    }
    if (exitCode_ < 0) {
        now_ += 1;
    }
    return false;
}

bool ScriptHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    idlePolls_ = 0;
    const std::int64_t limit = timeoutMs < 0 ? INT64_MAX : now_ + timeoutMs;
    for (;;) {
        Advance();
        if (TakeDueKey(key)) {
            return true;
        }
        if (exitCode_ >= 0) {
            return false;
        }
        if (items_.empty()) {
            // The script is used up while the program waits: the run ends here.
            TakeFinal();
            exitCode_ = 0;
            return false;
        }
        const ScriptItem& head = items_.front();
        const std::int64_t next = head.kind == ScriptItem::Kind::Screen ? cursor_ : DueTime();
        if (next > limit) {
            now_ = limit;
            return false;
        }
        now_ = std::max(now_, next);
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
