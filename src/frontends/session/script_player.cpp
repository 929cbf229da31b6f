// The virtual clock and the delivery rules of scripted keys, and the at items that tie a key to
// the program's wait it answered.
#include "frontends/session/script_player.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace frontends::session {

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

bool IsKey(Kind kind) { return kind == Kind::Key || kind == Kind::Text || kind == Kind::Break; }
bool IsMoment(Kind kind) {
    return kind == Kind::Screen || kind == Kind::Record || kind == Kind::Back ||
           kind == Kind::Forward;
}
} // namespace

ScriptPlayer::ScriptPlayer(ScriptItems items) : items_(std::move(items)), seed_(items_.seed) {}

platform::TimeOfDay ScriptPlayer::Clock() {
    quietPolls_ = 0;
    return TimeOfDayAt(items_.startHundredths, now_);
}

void ScriptPlayer::Present(const platform::Display& /*display*/) { quietPolls_ = 0; }

// Moves past one key of the head item (one character of a text), or past the whole item.
void ScriptPlayer::Pop() {
    const ScriptItem& head = Head();
    if (head.kind == Kind::Text && ++textAt_ < head.length) {
        return;
    }
    textAt_ = 0;
    ++next_;
    if (ScriptDone()) {
        usedUpAt_ = std::max(now_, cursor_);
    }
}

// Consumes the waits and the screens, records and steps that are due at the head of the script;
// stops after a step back or forward, which the host takes first.
void ScriptPlayer::Advance() {
    ++activity_;
    while (!ScriptDone() && command_ == Command::None) {
        const ScriptItem& head = Head();
        if (head.kind == Kind::Wait) {
            cursor_ += head.value;
            tied_ = false;
        } else if (!IsMoment(head.kind) || now_ < cursor_) {
            return;
        } else if (head.kind == Kind::Screen) {
            OnScreen(std::string(items_.Characters(head)));
        } else if (head.kind == Kind::Record) {
            OnRecord(head.value == 1);
        } else {
            command_ = head.kind == Kind::Back ? Command::Back : Command::Forward;
        }
        Pop();
    }
}

std::int64_t ScriptPlayer::DueTime() const {
    return tied_ ? now_ : std::max(cursor_, lastRead_ + KeyGapMs);
}

// When the head of the script is due: a screen, record or step item at the cursor, a key at its
// due time; an at item by its wait, not by a time.
std::int64_t ScriptPlayer::NextMoment() const {
    const Kind kind = Head().kind;
    if (kind == Kind::At) {
        return now_;
    }
    return IsMoment(kind) ? cursor_ : DueTime();
}

bool ScriptPlayer::HeadIsKey() const { return !ScriptDone() && IsKey(Head().kind); }

bool ScriptPlayer::AtDue() const {
    return !ScriptDone() && Head().kind == Kind::At && items_.moments[Head().value].wait <= waits_;
}

// The at item at the head: program time becomes its time (not before floorMs), and the key
// after it answers this wait; a break after it ends the program here.
void ScriptPlayer::TakeAt(std::int64_t floorMs) {
    now_ = std::max(floorMs, items_.moments[Head().value].ms);
    Pop();
    cursor_ = now_;
    tied_ = HeadIsKey();
    if (tied_ && Head().kind == Kind::Break) {
        Pop();
        tied_ = false;
        EndWith(platform::BreakExitCode);
    }
}

bool ScriptPlayer::TakeDueKey(platform::KeyStroke& key) {
    if (exitCode_ >= 0 || !HeadIsKey() || now_ < DueTime()) {
        return false;
    }
    const ScriptItem& head = Head();
    if (head.kind == Kind::Break) {
        EndWith(platform::BreakExitCode);
    } else if (head.kind == Kind::Key) {
        key = head.key;
    } else {
        key = platform::KeyStroke{static_cast<std::uint8_t>(items_.Characters(head)[textAt_]), 0};
    }
    Pop();
    lastRead_ = now_;
    cursor_ = now_;
    tied_ = false;
    OnKeyRead();
    return exitCode_ < 0;
}

void ScriptPlayer::EndRun() {
    if (handsOver_) {
        return;
    }
    OnRunEnd();
    EndWith(0);
}

void ScriptPlayer::StopIfEndless() {
    if (exitCode_ < 0 && !handsOver_ && ScriptDone() && now_ - usedUpAt_ > EndlessLimitMs) {
        OnRunEnd();
        EndWith(EndlessStatus);
    }
}

void ScriptPlayer::Sleep(int delayMs) {
    ++waits_;
    waitInterrupted_ = false;
    idlePolls_ = 0;
    quietPolls_ = 0;
    Advance();
    now_ += std::max(delayMs, 0);
    if (AtDue()) {
        TakeAt(now_);
    }
    PassTime(false);
    StopIfEndless();
}

bool ScriptPlayer::PollKey(platform::KeyStroke& key) {
    ++waits_;
    waitInterrupted_ = false;
    Advance();
    if (AtDue()) {
        // The time the at item gives is the poll's, whatever the rules would have given (the
        // poll that ended a run took none).
        TakeAt(now_);
        PassTime(true);
        Advance();
        if (TakeDueKey(key)) {
            idlePolls_ = 0;
            quietPolls_ = 0;
            return true;
        }
        if (ScriptDone()) {
            EndRun(); // a session's last at item: its run ended at this wait
        }
        return false;
    }
    if (TakeDueKey(key)) {
        idlePolls_ = 0;
        quietPolls_ = 0;
        return true;
    }
    if (exitCode_ < 0 && ScriptDone() && ++idlePolls_ >= IdlePollLimit) {
        EndRun();
    }
    if (exitCode_ < 0) {
        // Waiting for an at item's wait, the clock keeps to its rules: the at item sets it.
        const bool jump =
            !ScriptDone() && Head().kind != Kind::At && ++quietPolls_ >= QuietPollsBeforeJump;
        now_ = jump ? std::max(now_ + 1, NextMoment()) : now_ + 1;
        PassTime(true);
        StopIfEndless();
    }
    return false;
}

bool ScriptPlayer::WaitKey(platform::KeyStroke& key, int timeoutMs) {
    if (!waitInterrupted_) {
        ++waits_;
    }
    waitInterrupted_ = false;
    idlePolls_ = 0;
    quietPolls_ = 0;
    const std::int64_t limit = timeoutMs < 0 ? INT64_MAX : now_ + timeoutMs;
    for (;;) {
        Advance();
        if (command_ != Command::None) {
            waitInterrupted_ = true; // the host takes the command and waits on
            return false;
        }
        if (!ScriptDone() && Head().kind == Kind::At) {
            // A key wait is answered by the next at item, whichever wait it names.
            TakeAt(now_);
            PassTime(true);
            continue;
        }
        if (TakeDueKey(key)) {
            return true;
        }
        if (exitCode_ >= 0) {
            return false;
        }
        if (ScriptDone()) {
            // The script is used up while the program waits: the run ends here (or its host
            // goes on with it).
            EndRun();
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

void ScriptPlayer::Resume(const ResumePoint& point) {
    now_ = point.ms;
    cursor_ = now_;
    lastRead_ = point.lastKeyMs;
    waits_ = point.waitsDone;
    tied_ = false;
    waitInterrupted_ = false;
    command_ = Command::None;
    idlePolls_ = 0;
    quietPolls_ = 0;
    if (ScriptDone()) {
        usedUpAt_ = now_;
    }
    OnResume();
}

HoldEnd ScriptPlayer::Hold() {
    idlePolls_ = 0;
    quietPolls_ = 0;
    for (;;) {
        Advance();
        switch (std::exchange(command_, Command::None)) {
        case Command::Back:
            return HoldEnd::Back;
        case Command::Forward:
            return HoldEnd::Forward;
        case Command::Save:
            return HoldEnd::Save;
        case Command::None:
            break;
        }
        if (exitCode_ >= 0) {
            return HoldEnd::Exit;
        }
        if (ScriptDone()) {
            EndRun();
            return handsOver_ ? HoldEnd::Key : HoldEnd::Exit;
        }
        if (Head().kind == Kind::At || (HeadIsKey() && now_ >= DueTime())) {
            return HoldEnd::Key;
        }
        now_ = std::max(now_, NextMoment());
        PassTime(true);
    }
}

// Before a wait the script's items due now are taken, a step among them; once the program must
// end, nothing more is.
Command ScriptPlayer::TakeCommand() {
    if (command_ == Command::None && exitCode_ < 0) {
        Advance();
    }
    return std::exchange(command_, Command::None);
}

} // namespace frontends::session
