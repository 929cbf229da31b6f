// The window host's waiting rules: keys in order, every blocking call woken by the end of the
// program, the first exit code kept, spinning polls made to wait, frames handed over newest-first,
// and the recording time that cuts waits for a key.
#include "frontends/sdl/window_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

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

} // namespace
} // namespace frontends::sdl
