// The headless host's dumps, recording and transcript around the script's player.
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

ScriptHost::ScriptHost(session::ScriptItems items, std::string outDir)
    : ScriptPlayer(std::move(items)), outDir_(std::move(outDir)) {}

void ScriptHost::Present(const platform::Display& display) {
    ScriptPlayer::Present(display);
    display_ = &display;
    capture::EndKeyWait(clock_);
    if (transcript_ != nullptr) {
        transcript_->Show(display, NowMs());
    }
    if (gif_ != nullptr) {
        gif_->Show(display, clock_.recordedMs);
    }
}

void ScriptHost::SetRecorders(capture::GifRecording* gif, capture::Transcript* transcript) {
    gif_ = gif;
    transcript_ = transcript;
    if (gif_ != nullptr && display_ != nullptr && session::RecordsFromStart(Items())) {
        gif_->Start(*display_, clock_.recordedMs);
    }
}

void ScriptHost::FinishRecording() {
    if (gif_ != nullptr) {
        gif_->Finish(clock_.recordedMs + capture::MaxRecordedKeyWaitMs);
    }
}

void ScriptHost::OnTimePassed(bool waitingForKey) {
    capture::PassTime(clock_, NowMs(), waitingForKey);
}

// After a step back the program's time is that of the step: the recording goes on from there.
void ScriptHost::OnResume() {
    clock_.programMs = NowMs();
    capture::EndKeyWait(clock_);
}

void ScriptHost::OnRecord(bool on) {
    if (gif_ != nullptr && on && display_ != nullptr) {
        capture::EndKeyWait(clock_); // the recording sees a wait going on from its start
        gif_->Start(*display_, clock_.recordedMs);
    } else if (gif_ != nullptr && !on) {
        gif_->Stop(clock_.recordedMs);
    }
}

void ScriptHost::Write(const std::string& path, const std::string& dump) {
    std::string why = WriteFile(path + ".txt", dump);
    const char* failed = ".txt";
    if (why.empty() && !capture::WritePng(*display_, path + ".png", why)) {
        failed = ".png";
    }
    if (!why.empty()) {
        writeFailure_ = path + failed + ": " + why;
        EndWith(DumpFailedStatus);
    }
}

void ScriptHost::TakeScreen(const std::string& name) {
    lastScreen_ = name;
    if (display_ == nullptr || !writeFailure_.empty()) {
        return;
    }
    std::string dump = capture::TextDump(*display_, NowMs());
    if (!outDir_.empty()) {
        Write(outDir_ + "/" + name, dump);
    }
    screens_[name] = std::move(dump);
    ++taken_[name];
    Busy();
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
    const session::ScriptItems& items = Items();
    for (std::size_t i = Next(); i < items.list.size(); ++i) {
        if (items.list[i].kind == session::ScriptItem::Kind::Screen) {
            names.emplace_back(items.Characters(items.list[i]));
        }
    }
    return names;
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
