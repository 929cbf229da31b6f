// The Host the program runs on in a session: it passes every call on to the live host while
// recording what the program got (the session) and the steps it went through, and after a step
// back it answers a fresh program instance from the recording, in program time and unseen, up to
// the step, where the program holds until its user steps on, back, or takes over.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontends/session/live_host.h"
#include "frontends/session/session.h"
#include "platform/display.h"
#include "platform/host.h"

namespace frontends::session {

// Thrown from inside a host call to end the program instance for a replay; caught where the
// program was started (RunInstances), which starts a fresh one.
struct Restart {};

// A moment the program waited with a picture other than the step before's.
struct Step {
    std::uint64_t wait = 0; // the wait, counted from 1
    std::int64_t ms = 0;    // program time when it began
    std::uint64_t picture = 0;
    // The wait from which a replay to it must draw: the graphics drawn before the screen was
    // last cleared whole, or all of them for a text screen, are not seen there.
    std::uint64_t drawnFrom = 0;
};

struct SessionOptions {
    bool steps = true; // keep the steps (hashing every new picture), so that back works
    // Called with the session's text when the user asks to save it (a window key).
    std::function<void(const std::string&)> save;
    // Called when the program holds at a step: its number from 1, and how many there are.
    std::function<void(std::size_t step, std::size_t steps)> held;
};

class SessionHost final : public platform::Host {
public:
    SessionHost(LiveHost& live, SessionOptions options);

    std::int64_t NowMs() override;
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override;
    void ToneOn(int freqHz) override;
    void ToneOff() override;
    void Present(const platform::Display& display) override;
    int GraphicsInitStatus(int attempt) override { return live_.GraphicsInitStatus(attempt); }
    std::int64_t RandomSeed() override { return session_.seed; }

    // A fresh program instance starts: at the start, and after each Restart.
    void BeginInstance();
    // The session so far, the program time it has reached included.
    const Session& Recorded();
    std::string Text() { return SessionText(Recorded()); }
    const std::vector<Step>& Steps() const { return steps_; }
    // Whether the program is being replayed or held at a step rather than running live.
    bool Replaying() const { return mode_ == Mode::Replay; }

private:
    enum class Mode : std::uint8_t { Live, Replay };
    // How the call at a wait is answered.
    enum class Answer : std::uint8_t { Live, Replay, Exit };

    void BeginWait();
    Answer Route();
    void TakeCommands();
    void Handle(Command command);
    [[noreturn]] void StartReplay(std::size_t step);
    Answer HoldAtStep();
    void TakeOver();
    void Observe();
    void Record(const Event& event);
    void RecordKey(const platform::KeyStroke& key);
    void RecordBreak();
    bool ReplayEvents(platform::KeyStroke* key);
    bool EventHere() const;
    bool KeyEventHere() const;
    std::int64_t LastKeyBefore(std::uint64_t wait) const;
    void Save();

    LiveHost& live_;
    SessionOptions options_;
    Session session_;
    std::vector<Step> steps_;
    Mode mode_ = Mode::Live;
    std::uint64_t wait_ = 0;    // the program's waits in this instance, the one going on included
    std::int64_t expected_ = 0; // live: program time as a replay would compute it
    bool breakSeen_ = false;
    bool recording_ = true; // false once the run ended at a step held: nothing comes after it

    // The picture handed over last and whether a wait has seen it yet.
    const platform::Display* display_ = nullptr;
    std::uint64_t picture_ = 0;
    bool pictureNew_ = false;
    std::uint32_t wholeClears_ = 0; // the display's, as the last wait saw them
    std::uint64_t clearWait_ = 0;   // the first wait after the last of them

    // A replay: up to steps_[target_], from session_.events[nextEvent_] on.
    std::size_t target_ = 0;
    std::size_t nextEvent_ = 0;
    std::int64_t now_ = 0;
    int replayExit_ = -1;
};

} // namespace frontends::session
