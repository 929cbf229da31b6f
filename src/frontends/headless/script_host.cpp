// The headless host's dumps, recording and transcript around the script's player.
#include "frontends/headless/script_host.h"

#include <utility>

#include "frontends/capture/dump.h"
#include "frontends/capture/png_write.h"
#include "frontends/headless/status.h"
#include "frontends/session/script_file.h"

namespace frontends::headless {

// Turns the script player's callbacks into dumps, recorder calls and transcript entries. The
// display last given to Present is the one that dumps and recording starts read. The recorder is
// timed by clock_.recordedMs, while dumps and the transcript take the program time from NowMs().
ScriptHost::ScriptHost(session::ScriptItems items, std::string outDir)
    : ScriptPlayer(std::move(items)), outDir_(std::move(outDir)) {}

void ScriptHost::Present(const platform::Display& display) {
    ScriptPlayer::Present(display);
    display_ = &display;
    // Ended before the recorder gets the frame, so that recordedMs is read with the wait already
    // closed.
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
    // Set directly, not through PassTime, so the jump in program time is not passed on as time
    // elapsed.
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
    std::string why = session::WriteTextFile(path + ".txt", dump);
    const char* failed = ".txt";
    // The picture is tried only after the text is written, so the failure names the first file
    // that failed, as in "out/menu.png: reason".
    if (why.empty() && !capture::WritePng(*display_, path + ".png", why)) {
        failed = ".png";
    }
    if (!why.empty()) {
        writeFailure_ = path + failed + ": " + why;
        EndWith(DumpFailedStatus);
    }
}

void ScriptHost::TakeScreen(const std::string& name) {
    // Noted before the check below, so the name counts as last even when no dump is taken.
    lastScreen_ = name;
    if (display_ == nullptr || !writeFailure_.empty()) {
        return;
    }
    std::string dump = capture::TextDump(*display_, NowMs());
    if (!outDir_.empty()) {
        Write(outDir_ + "/" + name, dump);
    }
    // A repeated name replaces its earlier dump but still counts: "menu" taken twice leaves one
    // text and a count of 2.
    screens_[name] = std::move(dump);
    ++taken_[name];
    Busy();
}

void ScriptHost::TakeFinal() {
    if (!finalTaken_) {
        // TakeScreen overwrites lastScreen_, so the script's own last name is put back afterwards.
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
    // Attempts count from 1: with statuses {5, 0}, attempt 1 gives 5, and attempts 2 and 3 give 0.
    if (attempt >= 1 && attempt <= static_cast<int>(graphicsStatuses_.size())) {
        return graphicsStatuses_[attempt - 1];
    }
    return 0;
}

} // namespace frontends::headless
