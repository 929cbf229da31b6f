// The yes/no question with keys that are not characters, and the prompts and messages that
// come and go over the graphics screen: what they covered is there again once they are gone.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/graph.h"
#include "support/headless_run.h"
#include "support/virtual_pc.h"
#include "toolkit/pacing.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"

namespace {
using testing_support::DumpCellRow;
using testing_support::RunHeadless;
using testing_support::VirtualPc;
namespace console = platform::console;
namespace graph = platform::graph;

TEST(AskYesNo, AnExtendedKeyDeclinesAndLeavesNothingWaiting) {
    for (const char* key : {"<Up>", "<Down>", "<Left>", "<Right>", "<F1>", "<Alt-H>", "<Del>"}) {
        VirtualPc pc(std::string(key) + " \"k\"");
        EXPECT_TRUE(toolkit::AskYesNo(65, 25, "Quit (Y/N)")) << key;
        EXPECT_EQ(console::ReadKey(), 'k') << key << ": its scan code was left waiting";
    }
}

TEST(AskYesNo, AnArrowAtTheFormsQuitQuestionDoesNotReachTheFormula) {
    // Back in the formula field, Esc asks; Up declines; Enter keeps the formula as it was.
    const auto run = RunHeadless(
        R"(<Enter> "X" <Enter> <Left> <Esc> <Up> wait 300 <Enter> wait 300 screen kept)");
    const std::string kept = run.Dump("kept");
    ASSERT_NE(kept, "");
    EXPECT_EQ(DumpCellRow(kept, 11).substr(6, 3), "X  ");
    EXPECT_EQ(DumpCellRow(kept, 12).find_first_not_of(' '), std::string::npos)
        << "no message under the formula";
}

// A graphics screen with something in the cells the prompts below cover: a label, the plot
// frame's bottom edge and a tick label on rows 24 and 25 of the console grid, and a text
// below the frame; keys from script.
class OverGraphics {
public:
    explicit OverGraphics(const std::string& script) : pc(script) {
        int driver = graph::Detect;
        int mode = 0;
        graph::Initialise(driver, mode, "");
        graph::SetColour(5);
        graph::DrawText(448, 380, "Increase Speed +");
        graph::SetColour(10);
        graph::DrawLine(0, 384, 338, 384);
        graph::DrawText(346, 383, "-4.00");
        graph::SetColour(2);
        graph::DrawText(8, 392, "a label below the frame");
        graph::SetColour(14);
        before_ = pc.Display().pixels;
        beforeText_ = Texts();
    }

    // Pixels that differ from the picture set up.
    int Changed() const {
        int changed = 0;
        for (int y = 0; y < platform::GraphHeight; ++y) {
            for (int x = 0; x < platform::GraphWidth; ++x) {
                changed += pc.Pixel(x, y) != before_[y][x] ? 1 : 0;
            }
        }
        return changed;
    }
    // The graphics text items as a dump lists them.
    std::string Texts() {
        const std::string dump = pc.Dump();
        return dump.substr(dump.find("--- graphics text\n"));
    }
    bool TextsAsBefore() { return Texts() == beforeText_; }
    const std::string& Screen(const std::string& name) { return pc.Host().Screens().at(name); }

    VirtualPc pc;

private:
    decltype(platform::Display::pixels) before_{};
    std::string beforeText_;
};

TEST(OnTheGraphicsScreen, QuestionAndWaitPutBackWhatTheyCovered) {
    OverGraphics screen(R"(screen shown <Esc> "n")");
    EXPECT_TRUE(toolkit::AskYesNo(1, 25, "Abort (Y/N)"));
    EXPECT_NE(screen.Screen("shown").find("\"Abort (Y/N)\""), std::string::npos);
    EXPECT_EQ(screen.Changed(), 0);
    EXPECT_TRUE(screen.TextsAsBefore()) << screen.Texts();
    EXPECT_EQ(console::TextAttribute(), 0x00);
    toolkit::WaitAnyKey(29, 24, 0, 7, "Press any key to continue...");
    EXPECT_EQ(screen.Changed(), 0);
    EXPECT_TRUE(screen.TextsAsBefore()) << screen.Texts();
}

TEST(OnTheGraphicsScreen, StepModePromptAndAbortQuestionPutBackWhatTheyCovered) {
    OverGraphics screen(R"(<Esc> screen asked "n" <Up> <Esc> "y")");
    int speed = 0;
    bool abort = true;
    toolkit::StepPause(62, 24, 1, 25, speed, abort); // Esc, then "n" to the question
    EXPECT_FALSE(abort);
    const std::string& asked = screen.Screen("asked");
    EXPECT_NE(asked.find("\"Press a key...\""), std::string::npos);
    EXPECT_NE(asked.find("\"Abort (Y/N)\""), std::string::npos);
    EXPECT_EQ(screen.Changed(), 0);
    EXPECT_TRUE(screen.TextsAsBefore()) << screen.Texts();
    toolkit::StepPause(62, 24, 1, 25, speed, abort); // Up: its scan code is taken next
    EXPECT_EQ(screen.Changed(), 0);
    // Esc and "y": the prompt stays with the picture of the aborted animation.
    toolkit::StepPause(62, 24, 1, 25, speed, abort);
    EXPECT_TRUE(abort);
    const std::string texts = screen.Texts();
    EXPECT_NE(texts.find("488 368 14 bios 1 \"Press a key...\""), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Abort (Y/N)"), std::string::npos) << texts;
}

TEST(OnTheGraphicsScreen, PromptsLeftOnTheScreenDoNotUseUpWhatIsKept) {
    // Each abort leaves its prompt; what the prompt kept must be let go, or later prompts
    // could keep nothing and would wipe their line again.
    OverGraphics screen(R"(<Esc> "y" <Esc> "y" <Esc> "y" <Esc> "y" <Esc> "y" "k")");
    for (int i = 0; i < 5; ++i) {
        int speed = 0;
        bool abort = false;
        toolkit::StepPause(62, 24, 1, 25, speed, abort);
        ASSERT_TRUE(abort) << i;
    }
    // The prompt's own cells are not given back, as the aborted animations leave them.
    const int promptPixels = screen.Changed();
    toolkit::WaitAnyKey(1, 25, 0, 7, "Press any key...");
    EXPECT_EQ(screen.Changed(), promptPixels);
    EXPECT_NE(screen.Texts().find("\"-4.00\""), std::string::npos) << screen.Texts();
}

TEST(OnTheGraphicsScreen, AMessageLongerThanSixtyCellsGoesAwayWhole) {
    OverGraphics screen("screen shown");
    const std::string message = "Argument for Exp causes Overflow or Underflow at X = -1.000E-0001";
    ASSERT_GT(message.size(), 60u);
    toolkit::ShowMessage(1, 25, 0, 7, 5000, message);
    EXPECT_NE(screen.Screen("shown").find(message), std::string::npos);
    EXPECT_EQ(screen.Changed(), 0);
    EXPECT_TRUE(screen.TextsAsBefore()) << screen.Texts();
    EXPECT_EQ(console::TextAttribute(), 0x02) << "green on black, as after the blanks";
}

} // namespace
