// The real time of a step back after an hour-long session of each topic: the topic's
// animations run one after another at their starting pace for an hour of program time, then the
// session host goes back a step, which replays the whole hour in a fresh program instance. The
// keys come as a patient user types them: only when the program waits for one.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "frontends/session/instances.h"
#include "frontends/session/live_host.h"
#include "frontends/session/script.h"
#include "frontends/session/session_host.h"
#include "platform/machine.h"
#include "shell/shell.h"

namespace {
namespace session = frontends::session;
using SteadyClock = std::chrono::steady_clock;

constexpr std::int64_t HourMs = 60LL * 60 * 1000;
constexpr int StepsBack = 5;
constexpr double TargetMs = 100;
// Empty polls in a row with nothing between them after which the program is taken to wait for a
// key (the field editor polls); an animation's polls have a delay between them.
constexpr int QuietPolls = 200;

struct Topic {
    const char* name;
    const char* start; // from the title screen to where the loop begins
    const char* loop;  // run again and again: an animation and back to where it began
};

// Each topic's animations at their starting pace, as the tests' scenarios run them.
constexpr Topic Topics[] = {
    {"roots", "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.0001\" <Enter>",
     "<Alt-R> <Right> <Enter> <Enter>"},
    {"integration",
     "<Down> <Enter> \"SIN(X)*X^2+1/(1+X)\" <Enter> \"0\" <Enter> \"3.14159\" <Enter> \"12\" "
     "<Enter>",
     "<Alt-I> <Right> <Enter> <Enter>"},
    {"ode",
     "<Down> <Down> <Enter> \"X+Y*COS(X)\" <Enter> \"0\" <Enter> \"2\" <Enter> \"1\" <Enter> "
     "\"16\" <Enter>",
     "<Alt-D> <Right> <Enter> <Enter>"},
    {"linear",
     "<Down> <Down> <Down> <Enter> \"3\" <Enter> \"2\" <Right> \"1\" <Right> \"-1\" <Right> \"8\" "
     "<Right> <Down> \"-3\" <Right> \"-1\" <Right> \"2\" <Right> \"-11\" <Right> <Down> \"-2\" "
     "<Right> \"1\" <Right> \"2\" <Right> \"-3\" <Right> <Esc> <Right>",
     "<Enter> <Enter>"},
    {"sorting", "<Down> <Down> <Down> <Down> <Enter>",
     "\"1\" <F2> <Enter> \"2\" <F2> <Enter> \"3\" <F2> <Enter> \"4\" <F2> <Enter> \"5\" <F2> "
     "<Enter> \"6\" <F2> <Enter> \"7\" <F2> <Enter> \"8\" <F2> <Enter>"},
    {"series", "<Down> <Down> <Down> <Down> <Down> <Enter>",
     "<Enter> \"7.5\" <Enter> \"12\" <Enter> <Alt-S> <Enter> <Esc> <Down> <Enter> \"-3.3\" "
     "<Enter> \"15\" <Enter> <Alt-S> <Enter> <Esc> <Down> <Enter> \"100.7\" <Enter> \"9\" "
     "<Enter> <Alt-S> <Enter> <Esc> <Down> <Enter> \"-0.61\" <Enter> \"8\" <Enter> <Alt-S> "
     "<Enter> <Esc> <Down>"},
    {"search", "<Down> <Down> <Down> <Down> <Down> <Down> <Enter>",
     "\"1\" <F2> \"a\" <Enter> <Enter> \"1\" <F2> \"kiwi\" <Enter> <Enter>"},
};

// The keys of a script, one by one (texts typed a character each).
std::vector<platform::KeyStroke> Keys(const char* text) {
    const session::ParsedScript parsed = session::ParseScript(text);
    std::vector<platform::KeyStroke> keys;
    for (const session::ScriptItem& item : parsed.items.list) {
        if (item.kind == session::ScriptItem::Kind::Key) {
            keys.push_back(item.key);
        } else if (item.kind == session::ScriptItem::Kind::Text) {
            for (char c : parsed.items.Characters(item)) {
                keys.push_back({static_cast<std::uint8_t>(c), 0});
            }
        }
    }
    return keys;
}

// The live host of the benchmark: a virtual clock, and the topic's keys whenever the program
// waits for one, until an hour has passed; then a step back, and more at each step reached,
// timed from the command to the hold.
class PatientHost final : public session::LiveHost {
public:
    explicit PatientHost(const Topic& topic) : start_(Keys(topic.start)), loop_(Keys(topic.loop)) {}

    std::int64_t NowMs() override { return now_; }
    platform::TimeOfDay Clock() override { return session::TimeOfDayAt(DayStart(), now_); }
    void Sleep(int delayMs) override {
        now_ += std::max(delayMs, 0);
        quiet_ = 0;
    }
    bool PollKey(platform::KeyStroke& key) override {
        ++now_;
        return ++quiet_ >= QuietPolls && NextKey(key);
    }
    bool WaitKey(platform::KeyStroke& key, int /*timeoutMs*/) override {
        now_ += 100;
        return NextKey(key);
    }
    int ExitRequested() override { return exitCode_; }
    void ToneOn(int /*freqHz*/) override {}
    void ToneOff() override {}
    void Present(const platform::Display& /*display*/) override { quiet_ = 0; }
    std::int64_t RandomSeed() override { return 1; }

    std::int32_t DayStart() const override { return session::NoonHundredths; }
    void Resume(const session::ResumePoint& point) override { now_ = point.ms; }
    session::HoldEnd Hold() override {
        times_.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - asked_));
        if (static_cast<int>(times_.size()) < StepsBack) {
            asked_ = SteadyClock::now();
            return session::HoldEnd::Back;
        }
        exitCode_ = 0;
        return session::HoldEnd::Exit;
    }
    session::Command TakeCommand() override {
        if (!backDue_) {
            return session::Command::None;
        }
        backDue_ = false;
        asked_ = SteadyClock::now();
        return session::Command::Back;
    }

    std::int64_t HourEndedAt() const { return hourEnd_; }
    std::size_t KeysTyped() const { return typed_; }
    const std::vector<std::chrono::duration<double, std::milli>>& Times() const { return times_; }

private:
    bool NextKey(platform::KeyStroke& key) {
        quiet_ = 0;
        if (now_ >= HourMs) {
            hourEnd_ = now_;
            backDue_ = true; // the session host takes it before it waits on
            return false;
        }
        key = typed_ < start_.size() ? start_[typed_]
                                     : loop_[(typed_ - start_.size()) % loop_.size()];
        ++typed_;
        return true;
    }

    std::vector<platform::KeyStroke> start_, loop_;
    std::int64_t now_ = 0;
    int quiet_ = 0;
    std::size_t typed_ = 0;
    bool backDue_ = false;
    std::int64_t hourEnd_ = 0;
    int exitCode_ = -1;
    SteadyClock::time_point asked_{};
    std::vector<std::chrono::duration<double, std::milli>> times_;
};

} // namespace

// With topic names as arguments, only those topics.
int main(int argc, char** argv) {
    std::printf("A step back after an hour of each topic's animations (target %.0f ms)\n\n",
                TargetMs);
    std::printf("%-12s %10s %8s %6s %10s %12s %12s  %s\n", "topic", "program s", "steps", "keys",
                "live s", "back ms", "slowest ms", "");
    for (const Topic& topic : Topics) {
        if (argc > 1 && std::find_if(argv + 1, argv + argc, [&topic](const char* name) {
                            return std::string(name) == topic.name;
                        }) == argv + argc) {
            continue;
        }
        PatientHost host(topic);
        session::SessionHost sessionHost(host, {});
        auto machine = std::make_unique<platform::Machine>();
        const auto start = SteadyClock::now();
        session::RunInstances(*machine, sessionHost, &shell::Main);
        const double total = std::chrono::duration<double>(SteadyClock::now() - start).count();
        std::vector<double> times;
        for (const auto& time : host.Times()) {
            times.push_back(time.count());
        }
        if (times.empty() || host.HourEndedAt() < HourMs) {
            std::printf("%-12s the session did not reach an hour of program time\n", topic.name);
            continue;
        }
        double replays = 0;
        for (double time : times) {
            replays += time;
        }
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        const bool met = median <= TargetMs;
        std::printf("%-12s %10.0f %8zu %6zu %10.2f %12.1f %12.1f  %s\n", topic.name,
                    static_cast<double>(host.HourEndedAt()) / 1000, sessionHost.Steps().size(),
                    host.KeysTyped(), total - replays / 1000, median, times.back(),
                    met ? "" : "over the target");
    }
    std::printf("\nback: the median of %d steps back in a row, each replaying the hour from the "
                "start;\nlive: the real time of the hour itself, its pictures hashed for the "
                "steps.\n",
                StepsBack);
    return 0;
}
