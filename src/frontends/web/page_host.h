// The browser's Host: the program runs on the page's only thread and gives the browser its turn
// at every wait (Asyncify), so a wait for a key costs no processor time. Frames go to the canvas
// in both blink phases, keys come from the page's queue, the speaker is a WebAudio square wave,
// and the screen reader's region hears what changed at each step.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "frontends/capture/transcript_lines.h"
#include "platform/display.h"
#include "platform/host.h"

namespace frontends::web {

class PageHost final : public platform::Host {
public:
    PageHost();

    std::int64_t NowMs() override;
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int freqHz) override;
    void ToneOff() override;
    void Present(const platform::Display& display) override;

    // The display last presented (for the page's test functions), or null before the first.
    const platform::Display* Shown() const { return shown_; }
    // Whether the program is waiting for a key with none queued.
    bool Waiting() const { return waiting_; }
    // The screen reader on (telling the whole screen at once) or off. On, what changed is told
    // once per step: when the program waits for a key, and when it holds the screen a while.
    void SetReader(bool on);

private:
    // Takes the first key of the page's queue that the program sees; false when none is left.
    bool TakeKey(platform::KeyStroke& key);
    // Gives the browser its turn for up to waitMs, or until a key comes.
    void Yield(int waitMs);
    // Tells the reader what changed since it was last told, when it is on.
    void Tell();

    double startMs_;
    double lastYieldMs_;
    int exitCode_ = -1;
    int idlePolls_ = 0;
    const platform::Display* shown_ = nullptr;
    bool waiting_ = false;
    std::vector<std::uint32_t> phases_[2]; // the picture with blinking text shown, and hidden
    std::unique_ptr<capture::TranscriptLines> reader_; // null while the reader is off
    int presented_ = 0;                                // frames presented so far
    int toldAt_ = -1;                                  // presented_ when the reader was last told
};

} // namespace frontends::web
