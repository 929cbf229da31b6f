// The window host's waiting rules: keys in order, every blocking call woken by the end of the
// program, the first exit code kept, spinning polls made to wait, frames handed over newest-first,
// the recording time that cuts waits for a key, program time kept to real time, the session's
// commands and holds, and a script played until the user takes over.
#include "frontends/sdl/window_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "frontends/capture/dump.h"
#include "frontends/session/instances.h"
#include "frontends/session/script.h"
#include "frontends/session/session_host.h"
#include "shell/shell.h"
#include "support/headless_run.h"

namespace frontends::sdl {
namespace {

using std::chrono::milliseconds;
using SteadyClock = std::chrono::steady_clock;

struct Recorder {
    int wakes = 0;
    std::vector<int> tones;
};

HostHooks Hooks(Recorder& recorder) {
    return {[&recorder] { ++recorder.wakes; },
            [&recorder](int freqHz) { recorder.tones.push_back(freqHz); }};
}

TEST(WindowHost, KeysArriveInOrderAndAFullBufferDropsTheNewest) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    for (int i = 0; i < 40; ++i) {
        host.PushKey({static_cast<std::uint8_t>(i == 1 ? 0 : 'a' + i % 26),
                      static_cast<std::uint8_t>(i == 1 ? 72 : 0)});
    }
    platform::KeyStroke key;
    ASSERT_TRUE(host.WaitKey(key, 0));
    EXPECT_EQ(key.code, 'a');
    ASSERT_TRUE(host.PollKey(key));
    EXPECT_EQ(key.code, 0);
    EXPECT_EQ(key.scan, 72);
    int rest = 0;
    while (host.PollKey(key)) {
        ++rest;
    }
    EXPECT_EQ(rest, 30); // 32 held, 8 dropped
    EXPECT_FALSE(host.WaitKey(key, 20));
}

// Each blocking call must return as soon as the window closes, not when its time is up.
TEST(WindowHost, ClosingWakesEveryBlockingCall) {
    struct Case {
        const char* name;
        void (*call)(WindowHost&);
    };
    const Case cases[] = {
        {"WaitKey forever",
         [](WindowHost& h) {
             platform::KeyStroke k;
             EXPECT_FALSE(h.WaitKey(k, -1));
         }},
        {"WaitKey 60 s",
         [](WindowHost& h) {
             platform::KeyStroke k;
             EXPECT_FALSE(h.WaitKey(k, 60000));
         }},
        {"Sleep 60 s", [](WindowHost& h) { h.Sleep(60000); }},
        {"spinning PollKey",
         [](WindowHost& h) {
             platform::KeyStroke k;
             while (!h.PollKey(k) && h.ExitRequested() < 0) {
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder recorder;
        WindowHost host(Hooks(recorder));
        auto done = std::async(std::launch::async, [&] { c.call(host); });
        std::this_thread::sleep_for(milliseconds(50));
        EXPECT_EQ(done.wait_for(milliseconds(0)), std::future_status::timeout);
        host.RequestExit(0);
        EXPECT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(host.ExitRequested(), 0);
    }
}

TEST(WindowHost, TheFirstExitRequestStands) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    EXPECT_EQ(host.ExitRequested(), -1);
    host.RequestExit(platform::BreakExitCode);
    host.RequestExit(0);
    EXPECT_EQ(host.ExitRequested(), platform::BreakExitCode);
    platform::KeyStroke key;
    host.PushKey({'x', 0});
    EXPECT_FALSE(host.WaitKey(key, -1)); // ending wins over a waiting key
}

// A field editor spins on "key pressed?": those polls must wait for a key instead of spinning,
// while a poll between delays or new pictures (an animation) must not wait at all.
TEST(WindowHost, OnlySpinningPollsWait) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    platform::KeyStroke key;
    int polls = 0;
    const auto spinStart = SteadyClock::now();
    while (SteadyClock::now() - spinStart < milliseconds(300)) {
        EXPECT_FALSE(host.PollKey(key));
        ++polls;
    }
    EXPECT_LT(polls, 300); // about 30 at 10 ms each; a bare spin makes millions

    platform::Display display;
    const auto stepsStart = SteadyClock::now();
    for (int i = 0; i < 100; ++i) {
        host.Sleep(0);
        EXPECT_FALSE(host.PollKey(key));
        host.Present(display);
        EXPECT_FALSE(host.PollKey(key));
    }
    EXPECT_LT(SteadyClock::now() - stepsStart, milliseconds(1000)); // 2 s if each waited

    auto typed = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(milliseconds(30));
        host.PushKey({'k', 0});
    });
    while (!host.PollKey(key)) {
    }
    EXPECT_EQ(key.code, 'k');
}

TEST(WindowHost, PresentHandsOverTheNewestFrameWithOneWake) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    auto frame = std::make_unique<platform::Display>();
    EXPECT_FALSE(host.TakeFrame(frame));

    auto display = std::make_unique<platform::Display>();
    display->text[0][0].ch = 'A';
    host.Present(*display);
    display->mode = platform::Mode::Graphics;
    display->pixels[479][639] = 12;
    display->backColour = 1;
    host.Present(*display);
    EXPECT_EQ(recorder.wakes, 1);
    EXPECT_TRUE(host.FrameWaiting());

    ASSERT_TRUE(host.TakeFrame(frame));
    EXPECT_EQ(frame->mode, platform::Mode::Graphics);
    EXPECT_EQ(frame->text[0][0].ch, 'A');
    EXPECT_EQ(frame->pixels[479][639], 12);
    EXPECT_EQ(frame->backColour, 1);
    EXPECT_FALSE(host.TakeFrame(frame));

    display->cursorCol = 7;
    host.Present(*display);
    EXPECT_EQ(recorder.wakes, 2);
    ASSERT_TRUE(host.TakeFrame(frame));
    EXPECT_EQ(frame->cursorCol, 7);
    EXPECT_EQ(frame->pixels[479][639], 12);
}

// The recording clock runs on real time: a delay counts whole, a wait for a key its first
// second only, and a recording started during a wait counts that wait from its start.
TEST(WindowHost, RecordingTimeCutsKeyWaitsToASecond) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    platform::KeyStroke key;
    EXPECT_FALSE(host.WaitKey(key, 1300));
    const std::int64_t afterWait = host.RecordedNow();
    EXPECT_GE(afterWait, 1000);
    EXPECT_LT(afterWait, 1250) << "of 1300 ms waited, 1000 count";
    host.Sleep(300);
    EXPECT_GE(host.RecordedNow() - afterWait, 300);

    auto display = std::make_unique<platform::Display>();
    host.Present(*display);
    std::int64_t frameMs = -1;
    ASSERT_TRUE(host.TakeFrame(display, &frameMs));
    EXPECT_GE(frameMs, afterWait + 300) << "a frame carries the recording time it came at";

    auto waiting = std::async(std::launch::async, [&host] {
        platform::KeyStroke typed;
        return host.WaitKey(typed, 1500);
    });
    std::this_thread::sleep_for(milliseconds(1200));
    const std::int64_t starts = host.RecordingStarts();
    EXPECT_LT(starts - frameMs, 1250) << "the wait so far is cut to its second";
    host.PushKey({'k', 0});
    EXPECT_TRUE(waiting.get());
    EXPECT_LT(host.RecordedNow() - starts, 250) << "the key came at once after the start";
}

TEST(WindowHost, SpeakerCallsReachTheToneHook) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    host.ToneOn(430);
    host.ToneOff();
    EXPECT_EQ(recorder.tones, (std::vector<int>{430, 0}));
}

session::ScriptItems Script(const char* text) {
    session::ParsedScript parsed = session::ParseScript(text);
    EXPECT_EQ(parsed.error, "") << text;
    return std::move(parsed.items);
}

std::int64_t MsSince(SteadyClock::time_point start) {
    return std::chrono::duration_cast<milliseconds>(SteadyClock::now() - start).count();
}

// Program time as the headless host keeps it, in step with real time: a delay lasts as long as
// it advances the clock, an empty poll between pictures advances it a millisecond and takes no
// real time, and a blocking wait advances it by what it waited.
TEST(WindowHost, ProgramTimeKeepsTheRulesAndTheDelaysPace) {
    Recorder recorder;
    constexpr std::int32_t Start = 9 * 360000 + 59 * 6000 + 5900; // 09:59:59.00
    WindowHost host(Hooks(recorder), Start);
    const auto start = SteadyClock::now();
    host.Sleep(200);
    EXPECT_EQ(host.NowMs(), 200);
    EXPECT_GE(MsSince(start), 200);

    platform::KeyStroke key;
    const auto pollsStart = SteadyClock::now();
    for (int i = 0; i < 2000; ++i) {
        host.Sleep(0);
        EXPECT_FALSE(host.PollKey(key));
    }
    EXPECT_EQ(host.NowMs(), 2200);
    EXPECT_LT(MsSince(pollsStart), 1500) << "2 s if each poll took its millisecond";
    const platform::TimeOfDay time = host.Clock();
    EXPECT_EQ(time.hours, 10);
    EXPECT_EQ(time.minutes, 0);
    EXPECT_EQ(time.seconds, 1);
    EXPECT_EQ(time.hundredths, 20);

    auto typed = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(milliseconds(150));
        host.PushKey({'k', 0});
    });
    const auto waitStart = SteadyClock::now();
    ASSERT_TRUE(host.WaitKey(key, -1));
    const std::int64_t waited = MsSince(waitStart);
    // By what it waited, and what real time was ahead of program time (a delay that overslept).
    EXPECT_GE(host.NowMs(), 2200 + 140);
    EXPECT_LE(host.NowMs(), 2200 + waited + 100);

    host.Resume({60000, 0, 10});
    EXPECT_EQ(host.NowMs(), 60000);
    const auto resumed = SteadyClock::now();
    host.Sleep(100);
    EXPECT_EQ(host.NowMs(), 60100);
    EXPECT_GE(MsSince(resumed), 100) << "the pace goes on from the point resumed";
}

// A step back wakes a key wait and drops the keys typed before it; a command comes before a key
// waiting; a hold ends with the user's action and leaves the key for the program.
TEST(WindowHost, CommandsWakeWaitsAndHoldsEndWithTheUsersAction) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    platform::KeyStroke key;
    host.PushKey({'a', 0});
    host.PushCommand(session::Command::Back);
    EXPECT_FALSE(host.WaitKey(key, -1));
    EXPECT_EQ(host.TakeCommand(), session::Command::Back);
    EXPECT_EQ(host.TakeCommand(), session::Command::None);
    EXPECT_FALSE(host.PollKey(key)) << "the key typed before the step back is gone";

    auto waiting = std::async(std::launch::async, [&] {
        platform::KeyStroke k;
        return host.WaitKey(k, -1);
    });
    std::this_thread::sleep_for(milliseconds(50));
    host.PushCommand(session::Command::Forward);
    ASSERT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(waiting.get());
    EXPECT_EQ(host.TakeCommand(), session::Command::Forward);

    host.PushKey({'b', 0});
    host.PushCommand(session::Command::Save);
    EXPECT_FALSE(host.WaitKey(key, -1));
    EXPECT_EQ(host.TakeCommand(), session::Command::Save);
    EXPECT_EQ(host.Hold(), session::HoldEnd::Key);
    ASSERT_TRUE(host.PollKey(key)) << "the hold leaves the key for the program";
    EXPECT_EQ(key.code, 'b');

    host.PushCommand(session::Command::Back);
    EXPECT_EQ(host.Hold(), session::HoldEnd::Back);
    auto held = std::async(std::launch::async, [&] { return host.Hold(); });
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_EQ(held.wait_for(milliseconds(0)), std::future_status::timeout);
    host.RequestExit(0);
    ASSERT_EQ(held.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(held.get(), session::HoldEnd::Exit);
}

// A script played answers the program at its own pace, its time of day with it; a pause stops the
// pace, a key of the user's takes over at once, and where the script ends the window goes on.
TEST(WindowHost, PlaysAScriptAtItsPaceUntilTheUserTakesOver) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    host.Play(Script("start 08:00:00.00 seed 77 \"a\" wait 300 \"b\" wait 400 \"c\" wait 60000 "
                     "\"d\""));
    EXPECT_EQ(host.RandomSeed(), 77);
    EXPECT_EQ(host.Clock().hours, 8);
    platform::KeyStroke key;
    const auto start = SteadyClock::now();
    ASSERT_TRUE(host.WaitKey(key, -1));
    EXPECT_EQ(key.code, 'a');
    ASSERT_TRUE(host.WaitKey(key, -1));
    EXPECT_EQ(key.code, 'b');
    EXPECT_EQ(host.NowMs(), 300);
    EXPECT_GE(MsSince(start), 300);

    host.TogglePause();
    auto paused = std::async(std::launch::async, [&] {
        platform::KeyStroke k;
        return host.WaitKey(k, -1) ? k.code : 0;
    });
    EXPECT_EQ(paused.wait_for(milliseconds(800)), std::future_status::timeout)
        << "c is due 400 ms on, and the playback is paused";
    host.TogglePause();
    ASSERT_EQ(paused.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(paused.get(), 'c');
    EXPECT_EQ(host.NowMs(), 700) << "a pause is not program time";

    auto overtaken = std::async(std::launch::async, [&] {
        platform::KeyStroke k;
        return host.WaitKey(k, -1) ? k.code : 0;
    });
    std::this_thread::sleep_for(milliseconds(100));
    host.PushKey({'x', 0});
    ASSERT_EQ(overtaken.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(overtaken.get(), 'x');
    EXPECT_FALSE(host.Playing());
    EXPECT_GT(host.NowMs(), 700);
    EXPECT_LT(host.NowMs(), 60000);

    WindowHost ending(Hooks(recorder));
    ending.Play(Script("\"a\""));
    ASSERT_TRUE(ending.WaitKey(key, -1));
    EXPECT_FALSE(ending.PollKey(key));
    EXPECT_FALSE(ending.Playing());
    EXPECT_EQ(ending.ExitRequested(), -1) << "the end of the script does not end the program";
}

// The frame the window shows last, once the program has stopped changing it.
std::unique_ptr<platform::Display> SettledFrame(WindowHost& host) {
    auto frame = std::make_unique<platform::Display>();
    auto latest = std::make_unique<platform::Display>();
    auto quietSince = SteadyClock::now();
    const auto deadline = quietSince + std::chrono::seconds(10);
    while (SteadyClock::now() < deadline && SteadyClock::now() - quietSince < milliseconds(400)) {
        if (host.TakeFrame(latest)) {
            std::swap(frame, latest);
            quietSince = SteadyClock::now();
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    return frame;
}

// The whole program in a session over the window's host: keys typed, a step back, keys again, then
// the break key. The session replayed headless ends on the screen the window showed last.
TEST(WindowHost, ASessionOfTheWindowReplaysHeadlessToWhatItShowed) {
    Recorder recorder;
    WindowHost host(Hooks(recorder));
    session::SessionHost sessionHost(host, {});
    int code = -1;
    std::thread program([&] {
        auto machine = std::make_unique<platform::Machine>();
        code = session::RunInstances(*machine, sessionHost, &shell::Main);
    });
    const auto type = [&host](std::initializer_list<platform::KeyStroke> keys) {
        for (const platform::KeyStroke& key : keys) {
            host.PushKey(key);
            std::this_thread::sleep_for(milliseconds(60));
        }
    };
    type({{0, 80}, {0, 80}, {0, 80}});
    const std::string threeDown = capture::TextDump(*SettledFrame(host), 0);
    host.PushCommand(session::Command::Back);
    const std::string twoDown = capture::TextDump(*SettledFrame(host), 0);
    EXPECT_NE(twoDown, threeDown);
    type({{13, 0}, {'X', 0}, {'*', 0}, {'X', 0}});
    const std::unique_ptr<platform::Display> last = SettledFrame(host);
    host.RequestExit(platform::BreakExitCode);
    program.join();
    EXPECT_EQ(code, platform::BreakExitCode);

    const std::string text = sessionHost.Text();
    const testing_support::HeadlessRun replay = testing_support::RunHeadless(text);
    ASSERT_EQ(replay.status, platform::BreakExitCode) << replay.stderrText << text;
    const std::string final = replay.Dump("final");
    const std::string shown = capture::TextDump(*last, 0);
    EXPECT_EQ(final.substr(final.find("\n", final.find("time: "))),
              shown.substr(shown.find("\n", shown.find("time: "))))
        << text;
    EXPECT_NE(final.find("DIFFERENTIAL EQUATIONS"), std::string::npos)
        << "the third topic, not the fourth";
}

} // namespace
} // namespace frontends::sdl
