// The virtual clock's rules: when scripted keys arrive and when screens are taken.
#include <gtest/gtest.h>

#include "frontends/headless/status.h"
#include "platform/console.h"
#include "platform/program.h"
#include "platform/system.h"
#include "support/virtual_pc.h"

namespace {
using testing_support::VirtualPc;
namespace console = platform::console;

TEST(ScriptHost, KeysAreDueAHundredMillisecondsAfterThePreviousRead) {
    VirtualPc pc("\"ab\" wait 500 \"c\"");
    EXPECT_EQ(console::ReadKey(), 'a');
    EXPECT_EQ(pc.NowMs(), 0);
    EXPECT_EQ(console::ReadKey(), 'b');
    EXPECT_EQ(pc.NowMs(), 100);
    EXPECT_EQ(console::ReadKey(), 'c');
    EXPECT_EQ(pc.NowMs(), 600);
}

TEST(ScriptHost, ExtendedKeysArriveAsZeroThenScanCode) {
    VirtualPc pc("<Up> <F1>");
    EXPECT_EQ(console::ReadKey(), 0);
    EXPECT_TRUE(console::KeyPressed());
    EXPECT_EQ(console::ReadKey(), 72);
    EXPECT_EQ(console::ReadKey(), 0);
    EXPECT_EQ(console::ReadKey(), 59);
}

TEST(ScriptHost, EmptyPollAdvancesOneMillisecondAndDelaysAdvanceAtOnce) {
    VirtualPc pc("wait 1000 \"x\"");
    EXPECT_FALSE(console::KeyPressed());
    EXPECT_EQ(pc.NowMs(), 1);
    console::Delay(250);
    EXPECT_EQ(pc.NowMs(), 251);
    while (!console::KeyPressed()) {
    }
    EXPECT_EQ(pc.NowMs(), 1000);
    EXPECT_EQ(console::ReadKey(), 'x');
}

TEST(ScriptHost, DiscardLoopDoesNotEatTheNextKey) {
    // An animation step: delay, then throw away whatever is waiting. The second key is not
    // due until 100 ms after the first was read, so it survives the discard.
    VirtualPc pc("\"1\" \"2\"");
    console::Delay(10);
    ASSERT_TRUE(console::KeyPressed());
    EXPECT_EQ(console::ReadKey(), '1');
    while (console::KeyPressed()) {
        console::ReadKey();
        ADD_FAILURE() << "discard loop took the next key";
    }
    EXPECT_EQ(console::ReadKey(), '2');
    EXPECT_EQ(pc.NowMs(), 110);
}

TEST(ScriptHost, BlockingReadJumpsToTheNextScriptedMoment) {
    VirtualPc pc("wait 300 screen a wait 200 \"k\"");
    EXPECT_EQ(console::ReadKey(), 'k');
    EXPECT_EQ(pc.NowMs(), 500);
    ASSERT_EQ(pc.Host().Screens().count("a"), 1u);
    EXPECT_NE(pc.Host().Screens().at("a").find("time: 300\n"), std::string::npos);
}

TEST(ScriptHost, ScreenIsTakenWhileAOneSecondMessageShows) {
    VirtualPc pc("<Enter> screen message \"n\"");
    ASSERT_EQ(console::ReadKey(), 13);
    console::MoveCursor(1, 20);
    console::Write("Error!");
    console::Delay(1000);
    console::MoveCursor(1, 20);
    console::Write("      ");
    EXPECT_EQ(console::ReadKey(), 'n');
    const std::string& dump = pc.Host().Screens().at("message");
    EXPECT_NE(dump.find("\nError!"), std::string::npos);
    EXPECT_NE(dump.find("time: 0\n"), std::string::npos);
}

TEST(ScriptHost, UsedUpScriptEndsTheRunWithStatusZero) {
    VirtualPc pc("\"a\"");
    EXPECT_EQ(console::ReadKey(), 'a');
    const int code = platform::RunProgram([] { console::ReadKey(); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(pc.Host().FinalTaken());
}

TEST(ScriptHost, UsedUpScriptEndsABusyPollingWait) {
    VirtualPc pc("\"a\"");
    EXPECT_EQ(console::ReadKey(), 'a');
    const int code = platform::RunProgram([] {
        while (!console::KeyPressed()) {
        }
        ADD_FAILURE() << "a key arrived from an empty script";
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(pc.Host().FinalTaken());
}

TEST(ScriptHost, PollsBetweenDelaysDoNotEndAnAnimation) {
    VirtualPc pc("\"a\"");
    EXPECT_EQ(console::ReadKey(), 'a');
    int steps = 0;
    const int code = platform::RunProgram([&] {
        for (; steps < 30000; ++steps) {
            console::Delay(1);
            console::KeyPressed();
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(steps, 30000);
    EXPECT_FALSE(pc.Host().FinalTaken());
}

// A program that does nothing but poll is carried to the next scripted moment in one step; one
// that draws or looks at the clock between its polls goes there a millisecond a poll. Either
// way the key comes at the same moment.
TEST(ScriptHost, PollingWithNothingBetweenJumpsToTheNextScriptedMoment) {
    struct Case {
        const char* name;
        const char* script;
        std::int64_t dueMs; // of the key "b"
        void (*between)();  // done after every empty poll
        bool steps;         // one poll per millisecond, rather than a jump
    };
    const Case cases[] = {
        {"only polling", "\"a\" wait 1000000000 \"b\"", 1000000000, [] {}, false},
        {"only polling, a screen first", "\"a\" wait 3000 screen s \"b\"", 3000, [] {}, false},
        {"drawing", "\"a\" wait 3000 \"b\"", 3000,
         [] {
             console::MoveCursor(1, 1);
             console::Write("x");
         },
         true},
        {"reading the clock", "\"a\" wait 3000 \"b\"", 3000, [] { platform::ReadClock(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualPc pc(c.script);
        ASSERT_EQ(console::ReadKey(), 'a');
        long polls = 0;
        while (!console::KeyPressed()) {
            ++polls;
            c.between();
        }
        EXPECT_EQ(console::ReadKey(), 'b');
        EXPECT_EQ(pc.NowMs(), c.dueMs);
        if (c.steps) {
            EXPECT_EQ(polls, c.dueMs);
        } else {
            EXPECT_LT(polls, 2000);
        }
    }
}

// Once the script is used up, a program that goes on for more than an hour of program time
// without waiting for a key is stopped there, with the final screen taken.
TEST(ScriptHost, AnAnimationThatNeverWaitsEndsAnHourAfterTheScriptIsUsedUp) {
    struct Case {
        const char* name;
        int steps; // of a second's delay and an empty poll (1 ms) each, then a key wait; -1: for
                   // ever
        int status;
        std::int64_t endMs;
    };
    const Case cases[] = {
        // Used up at 500 ms; the first delay to end past 3 600 500 ms is the 3 597th.
        {"steps for ever", -1, frontends::headless::EndlessStatus, 3597 * 1001 - 1},
        {"59 minutes of steps, then a key wait", 59 * 60, 0, 59 * 60 * 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualPc pc("\"a\" wait 500");
        ASSERT_EQ(console::ReadKey(), 'a');
        const int steps = c.steps;
        const int code = platform::RunProgram([steps] {
            for (int i = 0; steps < 0 || i < steps; ++i) {
                console::Delay(1000);
                console::KeyPressed();
            }
            console::ReadKey();
        });
        EXPECT_EQ(code, c.status);
        EXPECT_EQ(pc.NowMs(), c.endMs);
        EXPECT_TRUE(pc.Host().FinalTaken());
    }
}

TEST(ScriptHost, CtrlBreakEndsFromInsideABlockingCall) {
    VirtualPc pc("\"a\" <Ctrl-Break> \"b\"");
    bool actionRan = false;
    const int code = platform::RunProgram([&] {
        platform::AddExitAction([&] { actionRan = true; });
        console::ReadKey();
        console::ReadKey();
        ADD_FAILURE() << "read past the break";
    });
    EXPECT_EQ(code, platform::BreakExitCode);
    EXPECT_TRUE(actionRan);
}

// A saved session's at items: the key after one is read at the program's wait it names (the
// delays, polls and key waits counted from 1), with the program time it gives, whatever the
// usual gap between keys; an at item alone only sets the time.
TEST(ScriptHost, AtItemsTieKeysToTheProgramsWaits) {
    VirtualPc pc("at 3 40 \"x\" at 4 45 \"y\" at 6 977 wait 50 \"z\"");
    console::Delay(10); // wait 1
    EXPECT_FALSE(console::KeyPressed());
    EXPECT_EQ(pc.NowMs(), 11);
    ASSERT_TRUE(console::KeyPressed()); // wait 3
    EXPECT_EQ(pc.NowMs(), 40);
    EXPECT_EQ(console::ReadKey(), 'x');
    EXPECT_EQ(console::ReadKey(), 'y') << "read 5 ms after the last, at the wait named";
    EXPECT_EQ(pc.NowMs(), 45);
    console::Delay(100);                 // wait 5
    EXPECT_FALSE(console::KeyPressed()); // wait 6: the time only
    EXPECT_EQ(pc.NowMs(), 977);
    EXPECT_EQ(console::ReadKey(), 'z') << "an untied key after it keeps the usual rules";
    EXPECT_EQ(pc.NowMs(), 1027);
}

// Where a saved session ends: a break after the delay it came in, or a last at item alone, which
// ends the run at its wait as a used-up script ends a key wait.
TEST(ScriptHost, ASessionEndsWhereItsRunEnded) {
    {
        VirtualPc pc("at 2 1500 <Ctrl-Break>");
        int delays = 0;
        const int code = platform::RunProgram([&] {
            for (;; ++delays) {
                console::Delay(1000 - 500 * delays);
            }
        });
        EXPECT_EQ(code, platform::BreakExitCode);
        EXPECT_EQ(delays, 1);
        EXPECT_EQ(pc.NowMs(), 1500);
    }
    {
        VirtualPc pc("at 1 5 \"a\" at 9 300");
        int polls = 0;
        const int code = platform::RunProgram([&] {
            EXPECT_EQ(console::ReadKey(), 'a');
            for (;; ++polls) {
                console::KeyPressed();
            }
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(polls, 7);
        EXPECT_EQ(pc.NowMs(), 300);
        EXPECT_TRUE(pc.Host().FinalTaken());
    }
}

TEST(ScriptHost, TimeOfDayStartsAtNoonAndFollowsTheClock) {
    VirtualPc pc;
    console::Delay(61230);
    const platform::TimeOfDay time = pc.Host().Clock();
    EXPECT_EQ(time.hours, 12);
    EXPECT_EQ(time.minutes, 1);
    EXPECT_EQ(time.seconds, 1);
    EXPECT_EQ(time.hundredths, 23);
}

} // namespace
