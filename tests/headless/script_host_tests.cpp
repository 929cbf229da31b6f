// The virtual clock's rules: when scripted keys arrive and when screens are taken.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/program.h"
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
