// Recording, replaying and holding. Program time in a replay follows the rules every host keeps
// (a delay advances it by its length, an empty key poll by 1 ms, a key read by nothing); where
// the live host's time differed and the program could see it (a look at the clock, a new
// picture, a key read), the recording keeps the time, and the replay takes it from there.
#include "frontends/session/session_host.h"

#include <algorithm>

#include "frontends/session/picture.h"
#include "platform/machine.h"

namespace frontends::session {

SessionHost::SessionHost(LiveHost& live, SessionOptions options)
    : live_(live), options_(std::move(options)) {
    session_.startHundredths = live_.DayStart();
    session_.seed = live_.RandomSeed();
}

void SessionHost::BeginInstance() {
    wait_ = 0;
    display_ = nullptr;
    pictureNew_ = false;
    wholeClears_ = 0;
    clearWait_ = 0;
    if (mode_ == Mode::Replay) {
        now_ = 0;
        nextEvent_ = 0;
        replayExit_ = -1;
        platform::Pc().display.drawn = steps_[target_].drawnFrom == 0;
    } else {
        expected_ = live_.NowMs();
    }
}

// --- What the program sees of time ---

std::int64_t SessionHost::NowMs() {
    if (mode_ == Mode::Replay) {
        return now_;
    }
    Observe();
    return live_.NowMs();
}

platform::TimeOfDay SessionHost::Clock() {
    if (mode_ == Mode::Replay) {
        return TimeOfDayAt(session_.startHundredths, now_);
    }
    Observe();
    return live_.Clock();
}

// The program can see the live host's time now: where it is not what the rules give, the
// recording keeps it at the last wait.
void SessionHost::Observe() {
    if (mode_ != Mode::Live || !recording_) {
        return;
    }
    const std::int64_t ms = live_.NowMs();
    if (ms != expected_ && wait_ > 0) {
        Record({Event::Kind::Time, wait_, ms, {}});
    }
    expected_ = ms;
}

void SessionHost::Present(const platform::Display& display) {
    display_ = &display;
    if (mode_ == Mode::Replay) {
        return;
    }
    Observe();
    if (options_.steps) {
        picture_ = PictureHash(display);
        pictureNew_ = true;
    }
    live_.Present(display);
}

void SessionHost::ToneOn(int freqHz) {
    if (mode_ == Mode::Live) {
        live_.ToneOn(freqHz);
    }
}

void SessionHost::ToneOff() {
    if (mode_ == Mode::Live) {
        live_.ToneOff();
    }
}

int SessionHost::ExitRequested() {
    if (mode_ == Mode::Replay && replayExit_ >= 0) {
        return replayExit_;
    }
    const int code = live_.ExitRequested();
    if (mode_ == Mode::Live && code == platform::BreakExitCode && !breakSeen_) {
        breakSeen_ = true;
        RecordBreak();
    }
    return code;
}

// --- The waits ---

// A wait begins: in a live run, a new picture makes it a step.
void SessionHost::BeginWait() {
    ++wait_;
    platform::Display& display = platform::Pc().display;
    if (display.wholeClears != wholeClears_) {
        wholeClears_ = display.wholeClears;
        clearWait_ = wait_; // the clear came after the wait before this one returned
    }
    if (mode_ == Mode::Replay) {
        display.drawn = display.drawn || wait_ >= steps_[target_].drawnFrom;
        return;
    }
    if (pictureNew_) {
        pictureNew_ = false;
        if (steps_.empty() || steps_.back().picture != picture_) {
            const bool graphics = display.mode == platform::Mode::Graphics;
            steps_.push_back({wait_, live_.NowMs(), picture_, graphics ? clearWait_ - 1 : wait_});
        }
    }
}

SessionHost::Answer SessionHost::Route() {
    if (mode_ == Mode::Live) {
        TakeCommands();
        return Answer::Live;
    }
    if (wait_ == steps_[target_].wait) {
        return HoldAtStep();
    }
    return Answer::Replay;
}

void SessionHost::TakeCommands() {
    for (Command command = live_.TakeCommand(); command != Command::None;
         command = live_.TakeCommand()) {
        Handle(command);
    }
}

// A command while the program runs live: back goes to the step before the picture shown; there
// is nothing recorded ahead to go forward to.
void SessionHost::Handle(Command command) {
    if (command == Command::Back && steps_.size() >= 2) {
        StartReplay(steps_.size() - 2);
    } else if (command == Command::Save) {
        Save();
    }
}

void SessionHost::StartReplay(std::size_t step) {
    mode_ = Mode::Replay;
    target_ = step;
    live_.ToneOff();
    throw Restart{};
}

void SessionHost::Sleep(int delayMs) {
    BeginWait();
    const Answer answer = Route();
    if (answer == Answer::Replay) {
        now_ += std::max(delayMs, 0);
        ReplayEvents(nullptr);
    } else if (answer == Answer::Live) {
        live_.Sleep(delayMs);
        expected_ += std::max(delayMs, 0);
    }
}

bool SessionHost::PollKey(platform::KeyStroke& key) {
    BeginWait();
    const Answer answer = Route();
    if (answer == Answer::Replay) {
        if (!EventHere()) {
            ++now_; // else the event's time is the poll's
        }
        return ReplayEvents(&key);
    }
    if (answer == Answer::Exit) {
        return false;
    }
    if (live_.PollKey(key)) {
        RecordKey(key);
        return true;
    }
    ++expected_;
    return false;
}

bool SessionHost::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    BeginWait();
    Answer answer = Route();
    if (answer == Answer::Replay) {
        if (KeyEventHere()) {
            return ReplayEvents(&key);
        }
        // The recording has no key for this wait: the program went another way than it did
        // (it never should). It goes on live from here.
        live_.Resume({now_, LastKeyBefore(wait_), wait_ - 1});
        TakeOver();
        answer = Answer::Live;
    }
    if (answer == Answer::Exit) {
        return false;
    }
    for (;;) {
        if (live_.WaitKey(key, timeoutMs)) {
            RecordKey(key);
            return true;
        }
        const Command command = live_.TakeCommand();
        if (command == Command::None) {
            expected_ += timeoutMs >= 0 ? timeoutMs : 0;
            return false;
        }
        Handle(command);
    }
}

// --- Recording ---

void SessionHost::RecordKey(const platform::KeyStroke& key) {
    if (!recording_) {
        return;
    }
    const std::int64_t ms = live_.NowMs();
    Record({Event::Kind::Key, wait_, ms, key});
    expected_ = ms;
}

// The break ends the program after this wait; a key read at the same wait never reaches it.
void SessionHost::RecordBreak() {
    std::vector<Event>& events = session_.events;
    if (!recording_ || wait_ == 0) {
        return;
    }
    if (!events.empty() && events.back().wait == wait_) {
        events.pop_back();
    }
    const std::int64_t ms = live_.NowMs();
    events.push_back({Event::Kind::Break, wait_, ms, {}});
    expected_ = ms;
}

// One event a wait, as the key script has one at item a wait: a later time at the same wait moves
// its event's time on (a replay takes the latest time of a wait at that wait either way), and a
// key takes the place of a time.
void SessionHost::Record(const Event& event) {
    std::vector<Event>& events = session_.events;
    if (events.empty() || events.back().wait != event.wait) {
        events.push_back(event);
    } else if (event.kind == Event::Kind::Time) {
        events.back().ms = std::max(events.back().ms, event.ms);
    } else {
        events.back() = event;
    }
}

const Session& SessionHost::Recorded() {
    Observe();
    return session_;
}

void SessionHost::Save() {
    if (options_.save) {
        options_.save(Text());
    }
}

// --- Replaying ---

bool SessionHost::EventHere() const {
    const std::vector<Event>& events = session_.events;
    return nextEvent_ < events.size() && events[nextEvent_].wait == wait_;
}

bool SessionHost::KeyEventHere() const {
    return EventHere() && session_.events[nextEvent_].kind == Event::Kind::Key;
}

// The recorded events of this wait: its time, its key when key is given, a break.
bool SessionHost::ReplayEvents(platform::KeyStroke* key) {
    const std::vector<Event>& events = session_.events;
    bool got = false;
    while (nextEvent_ < events.size() && events[nextEvent_].wait <= wait_) {
        const Event& event = events[nextEvent_++];
        now_ = std::max(now_, event.ms);
        if (event.kind == Event::Kind::Break) {
            replayExit_ = platform::BreakExitCode;
        } else if (event.kind == Event::Kind::Key && key != nullptr && !got) {
            *key = event.key;
            got = true;
        }
    }
    return got;
}

std::int64_t SessionHost::LastKeyBefore(std::uint64_t wait) const {
    const std::vector<Event>& events = session_.events;
    for (std::size_t i = std::min(nextEvent_, events.size()); i-- > 0;) {
        if (events[i].kind == Event::Kind::Key && events[i].wait < wait) {
            return events[i].ms;
        }
    }
    return ResumePoint{}.lastKeyMs;
}

// The replay has reached its step: the live host shows its picture and holds the program here.
SessionHost::Answer SessionHost::HoldAtStep() {
    live_.Resume({now_, LastKeyBefore(wait_), wait_ - 1});
    if (display_ != nullptr) {
        live_.Present(*display_);
    }
    if (options_.held) {
        options_.held(target_ + 1, steps_.size());
    }
    for (;;) {
        switch (live_.Hold()) {
        case HoldEnd::Back:
            if (target_ > 0) {
                StartReplay(target_ - 1);
            }
            break;
        case HoldEnd::Forward:
            if (target_ + 1 < steps_.size()) {
                ++target_;
                return Answer::Replay;
            }
            break;
        case HoldEnd::Save:
            Save();
            break;
        case HoldEnd::Key:
            TakeOver();
            return Answer::Live;
        case HoldEnd::Exit:
            // The run ends at the step shown, the recording kept whole.
            mode_ = Mode::Live;
            recording_ = false;
            return Answer::Exit;
        }
    }
}

// The user goes on live from the step shown: what the recording had after it is dropped.
void SessionHost::TakeOver() {
    platform::Pc().display.drawn = true;
    std::vector<Event>& events = session_.events;
    events.erase(
        std::lower_bound(events.begin(), events.end(), wait_,
                         [](const Event& event, std::uint64_t wait) { return event.wait < wait; }),
        events.end());
    while (!steps_.empty() && steps_.back().wait > wait_) {
        steps_.pop_back();
    }
    mode_ = Mode::Live;
    expected_ = now_;
    pictureNew_ = false;
}

} // namespace frontends::session
