// Step pacing: the wait per speed, the keys that change the speed or abort, step mode with its
// prompt and abort question, on the text and the graphics screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "toolkit/pacing.h"

namespace {
using testing_support::DumpAttr;
using testing_support::DumpCellRow;
using testing_support::FindItem;
using testing_support::IsGraphicsDump;
using testing_support::VirtualPc;

struct PauseResult {
    int speed;
    bool abort;
    std::int64_t elapsedMs;
};

// The series screens' positions: prompt at (62, 25), question at (69, 25).
PauseResult Pause(VirtualPc& pc, int speed) {
    bool abort = true;
    const std::int64_t start = pc.NowMs();
    toolkit::StepPause(62, 25, 69, 25, speed, abort);
    return {speed, abort, pc.NowMs() - start};
}

TEST(StepPause, WaitsPerSpeedWithoutKeys) {
    for (int speed = 1; speed <= 9; ++speed) {
        VirtualPc pc;
        const PauseResult r = Pause(pc, speed);
        const int delayMs = (9 - speed) * 250;
        EXPECT_GE(r.elapsedMs, delayMs) << speed;
        EXPECT_LT(r.elapsedMs, delayMs + 10) << speed;
        EXPECT_EQ(r.speed, speed);
        EXPECT_FALSE(r.abort) << speed;
    }
    VirtualPc pc;
    EXPECT_EQ(Pause(pc, 5).elapsedMs, Pause(pc, 5).elapsedMs) << "every step the same";
}

TEST(StepPause, KeysDuringATimedStep) {
    struct Case {
        const char* keys;
        int speed;
        int newSpeed;
        bool abort;
    };
    // Keys arrive 50 ms into the wait; at speed 9, which does not wait, at once.
    const Case cases[] = {
        {"wait 50 \"+\"", 5, 6, false}, {"\"+\"", 9, 9, false},
        {"wait 50 \"+\"", 8, 9, false}, {"wait 50 \"-\"", 5, 4, false},
        {"wait 50 \"-\"", 1, 0, false}, {"wait 50 \"3\"", 8, 3, false},
        {"wait 50 \"3\"", 1, 3, false}, {"\"3\"", 9, 3, false},
        {"wait 50 \"9\"", 2, 9, false}, {"wait 50 \"0\"", 5, 0, false},
        {"wait 50 <Esc>", 5, 5, true},  {"<Esc>", 9, 9, true},
        {"wait 50 \"x\"", 4, 4, false}, {"wait 50 <Enter>", 4, 4, false},
        {"wait 50 <Up>", 4, 4, false},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        const PauseResult r = Pause(pc, c.speed);
        EXPECT_EQ(r.speed, c.newSpeed) << c.keys << " at " << c.speed;
        EXPECT_EQ(r.abort, c.abort) << c.keys << " at " << c.speed;
        // Esc aborts without a question.
        EXPECT_EQ(pc.TextAt(60, 25, 21), std::string(21, ' ')) << c.keys;
    }
}

TEST(StepPause, OneCodePerCallSoAnExtendedKeysScanCodeCountsNext) {
    // Alt-X is 0 and then 45, the code of "-"; Alt-N is 0 and then 49, the code of "1".
    VirtualPc pc("wait 50 <Alt-X> wait 1000 <Alt-N>");
    EXPECT_EQ(Pause(pc, 5).speed, 5);
    EXPECT_EQ(Pause(pc, 5).speed, 4);
    EXPECT_EQ(Pause(pc, 4).speed, 4);
    EXPECT_EQ(Pause(pc, 4).speed, 1);
}

TEST(StepPause, StepModeShowsThePromptAndWaitsForAKey) {
    VirtualPc pc("screen prompt \"x\"");
    const PauseResult r = Pause(pc, 0);
    const std::string dump = pc.Host().Screens().at("prompt");
    EXPECT_EQ(DumpCellRow(dump, 25).substr(61, 14), "Press a key...");
    EXPECT_NE(DumpAttr(dump, 62, 25) & 0x0F, 0);
    EXPECT_EQ(r.speed, 0);
    EXPECT_FALSE(r.abort);
    EXPECT_EQ(pc.TextAt(62, 25, 14), std::string(14, ' '));
    EXPECT_TRUE(pc.Host().ScriptDone());
}

TEST(StepPause, KeysInStepMode) {
    struct Case {
        const char* keys;
        int newSpeed;
    };
    const Case cases[] = {
        {"\"+\"", 1},
        {"\"7\"", 7},
        {"\"0\"", 0},
        {"\"-\"", 0},
        {"\"x\"", 0},
        {"<Enter>", 0},
        // An extended key counts by its first code; its scan code is then the waiting key
        // (49 is the code of "1").
        {"<Up>", 0},
        {"<Alt-N>", 1},
    };
    for (const Case& c : cases) {
        VirtualPc pc(c.keys);
        const PauseResult r = Pause(pc, 0);
        EXPECT_EQ(r.speed, c.newSpeed) << c.keys;
        EXPECT_FALSE(r.abort) << c.keys;
        // A speed chosen in step mode takes effect from the next call: no wait now.
        EXPECT_LT(r.elapsedMs, 250) << c.keys;
        EXPECT_EQ(pc.TextAt(62, 25, 14), std::string(14, ' ')) << c.keys;
        EXPECT_TRUE(pc.Host().ScriptDone()) << c.keys;
    }
}

TEST(StepPause, SpeedChangesTakeEffectFromTheNextStep) {
    VirtualPc pc("\"+\" wait 3000 \"0\" screen stepping \"5\"");
    PauseResult r = Pause(pc, 0); // step mode: "+" gives speed 1
    ASSERT_EQ(r.speed, 1);
    r = Pause(pc, r.speed);
    EXPECT_GE(r.elapsedMs, 2000);
    EXPECT_LT(r.elapsedMs, 2010);
    r = Pause(pc, r.speed); // "0" arrives during this wait
    EXPECT_EQ(r.speed, 0);
    EXPECT_GE(r.elapsedMs, 2000);
    r = Pause(pc, r.speed); // step mode now
    EXPECT_EQ(DumpCellRow(pc.Host().Screens().at("stepping"), 25).substr(61, 14), "Press a key...");
    EXPECT_EQ(r.speed, 5);
}

// An 80-cell row with text from col.
std::string RowWith(int col, const std::string& text) {
    std::string row(80, ' ');
    return row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
}

TEST(StepPause, EscInStepModeAsksInThePromptsPlaceOnItsRow) {
    const std::string blank(80, ' ');
    const std::string question = "Abort (Y/N)";
    const std::string prompt = "Press a key...";
    struct Case {
        const char* layout;
        int promptCol, promptRow, askCol, askRow;
        const char* answer;
        bool abort;
    };
    const Case cases[] = {
        {"series", 62, 25, 69, 25, "\"n\"", false},
        {"series", 62, 25, 69, 25, "\"y\"", true},
        {"elimination", 65, 25, 65, 25, "\"n\"", false},
        {"elimination", 65, 25, 65, 25, "\"Y\"", true},
        {"graphics", 62, 24, 1, 25, "\"n\"", false},
    };
    for (const Case& c : cases) {
        VirtualPc pc(std::string("<Esc> screen asked ") + c.answer);
        bool abort = !c.abort;
        int speed = 0;
        toolkit::StepPause(c.promptCol, c.promptRow, c.askCol, c.askRow, speed, abort);
        EXPECT_EQ(abort, c.abort) << c.layout << c.answer;
        EXPECT_EQ(speed, 0) << c.layout << c.answer;
        const bool sameRow = c.promptRow == c.askRow;
        // The question alone on its row; a prompt on another row stays meanwhile.
        const std::string asked = pc.Host().Screens().at("asked");
        EXPECT_EQ(DumpCellRow(asked, c.askRow), RowWith(c.askCol, question)) << c.layout;
        EXPECT_EQ(DumpAttr(asked, c.askCol, c.askRow), 0x02) << c.layout;
        if (!sameRow) {
            EXPECT_EQ(DumpCellRow(asked, c.promptRow), RowWith(c.promptCol, prompt)) << c.layout;
        }
        // The prompt comes back whole: left with an abort, taken away when the steps go on.
        const std::string expected = c.abort ? RowWith(c.promptCol, prompt) : blank;
        EXPECT_EQ(pc.TextAt(1, c.promptRow, 80), expected) << c.layout << c.answer;
        if (!sameRow) {
            EXPECT_EQ(pc.TextAt(1, c.askRow, 80), blank) << c.layout << c.answer;
        }
    }
}

TEST(StepPause, EscInStepModeAnsweredYesAbortsAndLeavesThePrompt) {
    for (const char* answer : {"\"y\"", "\"Y\""}) {
        VirtualPc pc(std::string("<Esc> ") + answer);
        bool abort = false;
        int speed = 0;
        // The graphics animations' positions: prompt (62, 24), question (1, 25).
        toolkit::StepPause(62, 24, 1, 25, speed, abort);
        EXPECT_TRUE(abort) << answer;
        EXPECT_EQ(speed, 0);
        EXPECT_EQ(pc.TextAt(62, 24, 14), "Press a key...") << answer;
        EXPECT_EQ(pc.TextAt(1, 25, 11), std::string(11, ' ')) << answer;
    }
}

TEST(StepPause, StepModeOnTheGraphicsScreenKeepsTheMode) {
    VirtualPc pc("screen prompt \"x\"");
    pc.EnterGraphics();
    bool abort = true;
    int speed = 0;
    toolkit::StepPause(62, 24, 1, 25, speed, abort);
    const std::string dump = pc.Host().Screens().at("prompt");
    EXPECT_TRUE(IsGraphicsDump(dump));
    const auto prompt = FindItem(dump, "Press a key...");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text, "Press a key...");
    EXPECT_EQ(pc.Display().mode, platform::Mode::Graphics);
    EXPECT_FALSE(FindItem(pc.Dump(), "Press a key"));
    EXPECT_FALSE(abort);
}

} // namespace
