// A key script played on program time: the virtual clock and the delivery rules of its keys.
// Delays advance the clock at once, an empty key poll advances it by 1 ms, and a blocking read
// with nothing due jumps ahead. The headless host adds its dumps and recordings through the
// hooks; the window and the page play a script with it at their own pace.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "frontends/session/live_host.h"
#include "frontends/session/script.h"

namespace frontends::session {

// The exit status when the script was used up and the program went on for an hour of program
// time without waiting for a key (an endless animation).
constexpr int EndlessStatus = 4;

class ScriptPlayer : public LiveHost {
public:
    explicit ScriptPlayer(ScriptItems items);

    std::int64_t NowMs() override { return now_; }
    platform::TimeOfDay Clock() override;
    void Sleep(int delayMs) override;
    bool PollKey(platform::KeyStroke& key) override;
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override;
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int /*freqHz*/) override {}
    void ToneOff() override {}
    void Present(const platform::Display& display) override;
    std::int64_t RandomSeed() override { return seed_; }

    std::int32_t DayStart() const override { return items_.startHundredths; }
    void Resume(const ResumePoint& point) override;
    HoldEnd Hold() override;
    Command TakeCommand() override;

    // The script is played for a host that goes on with its user's keys where it is used up: the
    // run does not end there (the host asks ScriptDone before each call).
    void HandOverAtEnd() { handsOver_ = true; }
    // A fixed seed for the random generator instead of the script's (-1: the script's).
    void SetSeed(std::int64_t seed) { seed_ = seed >= 0 ? seed : items_.seed; }
    bool ScriptDone() const { return next_ >= items_.list.size(); }
    // Real-time activity counter for a stall guard: bumped by every call that waits or polls,
    // and by the hooks' own work (Busy), so that it never counts as the program stalling.
    std::uint64_t Activity() const { return activity_.load(); }

protected:
    const ScriptItems& Items() const { return items_; }
    // The item at the head of the script (ScriptDone: none).
    std::size_t Next() const { return next_; }
    void Busy() { ++activity_; }
    // Ends the run with code at the next check (the first code stands).
    void EndWith(int code) {
        if (exitCode_ < 0) {
            exitCode_ = code;
        }
    }

    // A screen or a record item is due now.
    virtual void OnScreen(const std::string& /*name*/) {}
    virtual void OnRecord(bool /*on*/) {}
    // Program time has moved to NowMs(); the stretch was spent waiting for a key or not.
    virtual void OnTimePassed(bool /*waitingForKey*/) {}
    // A key was read, or program time was set back by Resume.
    virtual void OnKeyRead() {}
    virtual void OnResume() {}
    // The run ends here: the script was used up while the program waited for a key, or the
    // program went on endlessly after it.
    virtual void OnRunEnd() {}

private:
    const ScriptItem& Head() const { return items_.list[next_]; }
    void Advance();
    void Pop();
    std::int64_t DueTime() const;
    std::int64_t NextMoment() const;
    bool TakeDueKey(platform::KeyStroke& key);
    bool HeadIsKey() const;
    bool AtDue() const;
    void TakeAt(std::int64_t floorMs);
    void StopIfEndless();
    void EndRun();
    void PassTime(bool waitingForKey) { OnTimePassed(waitingForKey); }

    ScriptItems items_;
    std::size_t next_ = 0;     // the item at the head of the script
    std::uint32_t textAt_ = 0; // characters of the head Text already typed
    std::int64_t now_ = 0;
    std::int64_t cursor_ = 0;
    std::int64_t lastRead_ = -100000;
    std::int64_t usedUpAt_ = 0;    // when the script was used up
    std::uint64_t waits_ = 0;      // the program's waits so far, the one going on included
    bool tied_ = false;            // the key at the head answers the wait an at item named
    bool waitInterrupted_ = false; // the last key wait returned for a command: it goes on
    bool handsOver_ = false;
    Command command_ = Command::None;
    int exitCode_ = -1;
    std::int64_t seed_ = -1;
    int idlePolls_ = 0;  // empty polls with no delay between them
    int quietPolls_ = 0; // of those, with no change of the display and no look at the clock
    std::atomic<std::uint64_t> activity_{0};
};

} // namespace frontends::session
