// The title screen, the main menu's movement and the program's exits, through the real
// program under the headless host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/headless_run.h"

namespace {
using testing_support::DumpAttr;
using testing_support::DumpTextRow;
using testing_support::RunHeadless;

// The high hex digit of an attribute is the background, the low one the text colour: yellow on
// black.
constexpr int Yellow = 0x0E;

constexpr int Highlight = 0x1C; // light red on blue

TEST(MainMenu, TitleScreenLayout) {
    // The picture is taken before the two arrow keys, so it shows the menu as it first appears,
    // with the first item highlighted.
    const auto run = RunHeadless("screen title <Down> <Up>");
    const std::string dump = run.Dump("title");
    ASSERT_NE(dump, "");
    EXPECT_TRUE(run.HasPng("title"));
    EXPECT_TRUE(testing_support::IsTextDump(dump));
    // Solid frame from (6,1) to (75,8) in light green: full blocks at the corners,
    // upper half blocks along the top, lower half blocks along the bottom.
    EXPECT_EQ(DumpTextRow(dump, 1).substr(0, 5), "     ");
    // The block characters take several bytes each in UTF-8, so these rows are searched for a
    // sequence and not compared at fixed offsets.
    EXPECT_NE(DumpTextRow(dump, 1).find("█▀▀"), std::string::npos);
    EXPECT_NE(DumpTextRow(dump, 8).find("█▄▄"), std::string::npos);
    EXPECT_EQ(DumpAttr(dump, 6, 1), 0x0A);
    EXPECT_EQ(DumpAttr(dump, 75, 8), 0x0A);
    EXPECT_EQ(DumpAttr(dump, 76, 8), 0x00);
    // Title and version centred, white on black.
    EXPECT_EQ(testing_support::DumpCellRow(dump, 3).find("Calvantor"), 34u);
    EXPECT_EQ(DumpAttr(dump, 35, 3), 0x0F);
    EXPECT_EQ(testing_support::DumpCellRow(dump, 6).find("Ver 1.3"), 35u);
    EXPECT_EQ(DumpAttr(dump, 36, 6), 0x0F);
    const std::string labels[] = {"Roots Finding",         "Numerical Integration",
                                  "Differential Equation", "Gaussian Elimination",
                                  "Sorting Techniques",    "Series Convergence",
                                  "Searching Technique",   "Exit"};
    // The eight items stand on every second row, from 9 to 9 + 2 * 7 = 23. Their labels begin at
    // column 29, which is offset 28 in the row's text.
    for (int i = 0; i < 8; ++i) {
        const int row = 9 + 2 * i;
        const std::string line = DumpTextRow(dump, row);
        EXPECT_EQ(line.substr(28, labels[i].size()), labels[i]) << "row " << row;
        EXPECT_EQ(DumpAttr(dump, 29, row), i == 0 ? Highlight : Yellow) << "row " << row;
    }
    // Label cut to 21 characters.
    EXPECT_EQ(DumpTextRow(dump, 13).substr(28, 22), "Differential Equation ");
    EXPECT_EQ(DumpTextRow(dump, 25).substr(12, 54),
              "Numerical methods for solution to Non-linear Equations");
    EXPECT_EQ(DumpAttr(dump, 13, 25), Yellow);
}

TEST(MainMenu, ArrowsMoveWithWrapAround) {
    struct Case {
        const char* keys;
        int highlightedRow;
        int descCol;
        const char* description;
    };
    // Left acts like Up and Right like Down, and both ends wrap: from row 9, Up goes to 23, and a
    // following Down or Right returns to 9. Two Lefts pass 23 and stop at 21. In the last case the
    // letter, Esc, F1 and Tab must not move anything, so the single Down ends on row 11.
    const Case cases[] = {
        {"<Up>", 23, 34, "Return to DOS"},
        {"<Up> <Down>", 9, 13, "Numerical methods for solution to Non-linear Equations"},
        {"<Left> <Left>", 21, 13, "Technique for searching for an item in a list"},
        {"<Right> <Down>", 13, 12, "Solutions to Ordinary First Order Differential Equation"},
        {"<Up> <Right>", 9, 13, "Numerical methods for solution to Non-linear Equations"},
        {"\"x\" <Esc> <F1> <Tab> <Down>", 11, 18, "Computing the area enclosed under a function"},
    };
    for (const Case& c : cases) {
        const auto run = RunHeadless(std::string(c.keys) + " screen moved");
        const std::string dump = run.Dump("moved");
        ASSERT_NE(dump, "") << c.keys;
        // All eight rows are checked, so an old highlight left behind by a move is caught as well.
        for (int row = 9; row <= 23; row += 2) {
            EXPECT_EQ(DumpAttr(dump, 29, row), row == c.highlightedRow ? Highlight : Yellow)
                << c.keys << " row " << row;
        }
        const std::string line = DumpTextRow(dump, 25);
        // The blanks in front are kept and those behind are cut off, so the comparison covers the
        // column where the description starts as well as its words, and any remains of a longer
        // one before it.
        const std::string expected = std::string(c.descCol - 1, ' ') + c.description;
        EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), expected) << c.keys;
    }
}

TEST(MainMenu, ExitClearsTheScreenShowsTheCursorAndEndsWithZero) {
    // Up wraps from the first item to Exit. The text after Enter stays in the script, to show that
    // the program ends without waiting for it or using it up.
    const auto run = RunHeadless("<Up> <Enter> \"never read\"");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const std::string dump = run.Dump("final");
    ASSERT_NE(dump, "");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(DumpTextRow(dump, row), std::string(80, ' ')) << "row " << row;
        // Each cell gives two hex digits, so 80 cells of attribute 00 make 160 zeros. Blank text
        // alone would not show that the colours were cleared too.
        EXPECT_EQ(testing_support::DumpAttrRow(dump, row), std::string(160, '0')) << "row " << row;
    }
}

TEST(MainMenu, LeavingATopicReturnsToTheMenuOnItsItem) {
    // The sorting section, left from its own menu with "0" after the welcome.
    const auto run =
        RunHeadless("<Down> <Down> <Down> <Down> <Enter> wait 2000 \"0\" wait 1 screen back");
    const std::string dump = run.Dump("back");
    ASSERT_NE(dump, "");
    EXPECT_EQ(DumpAttr(dump, 29, 17), Highlight);
    // Row 9 is checked as well, because a menu started afresh would highlight its first item.
    EXPECT_EQ(DumpAttr(dump, 29, 9), Yellow);
    EXPECT_NE(DumpTextRow(dump, 25).find("Various techniques for arranging data in order"),
              std::string::npos);
    EXPECT_NE(DumpTextRow(dump, 3).find("Calvantor"), std::string::npos);
}

// The project root is found from this source file's own path, two directories up. If the compiler
// was given a relative path, the result depends on the working directory. A file that cannot be
// opened yields an empty string and no error, so callers must check what they get.
std::string ReadSourceFile(const std::filesystem::path& relative) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path() / "../..";
    std::ifstream file(root / relative);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(MainMenu, TheReadmeExampleScriptWalksTheMenu) {
    // The example block of the README, and the file it names holds the same keys.
    const std::string readme = ReadSourceFile("README.md");
    // The file name stands between this opening backtick and the next one. The example is the
    // first fenced block after it.
    const std::string intro = "Example (`";
    const std::size_t named = readme.find(intro);
    ASSERT_NE(named, std::string::npos);
    const std::size_t nameEnd = readme.find('`', named + intro.size());
    const std::string fileName =
        readme.substr(named + intro.size(), nameEnd - named - intro.size());
    const std::size_t open = readme.find("```\n", nameEnd);
    const std::size_t close = readme.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    // The 4 skips the three backticks and the line break of the opening fence. The last line break
    // of the block is kept, which matches the one added to each line below.
    const std::string script = readme.substr(open + 4, close - open - 4);
    std::istringstream lines(ReadSourceFile(fileName));
    std::string keys;
    for (std::string line; std::getline(lines, line);) {
        // Lines starting with # are left out, so the script file may carry comments that the
        // README does not show. Blank lines are kept and must agree.
        if (line.rfind('#', 0) != 0) {
            keys += line + "\n";
        }
    }
    EXPECT_EQ(keys, script) << fileName << " and the README's example differ";

    const auto run = RunHeadless(script);
    EXPECT_EQ(run.status, 0) << run.stderrText;
    // The names are those the README's script gives its captures, so renaming one there means
    // changing it here. The rows follow from the item's place: the third is 9 + 2 * 2 = 13, the
    // eighth 23.
    const struct {
        const char* screen;
        int highlightedRow;
    } screens[] = {{"title", 9}, {"third-item", 13}, {"exit-item", 23}};
    for (const auto& s : screens) {
        const std::string dump = run.Dump(s.screen);
        ASSERT_NE(dump, "") << s.screen;
        EXPECT_TRUE(run.HasPng(s.screen)) << s.screen;
        for (int row = 9; row <= 23; row += 2) {
            EXPECT_EQ(DumpAttr(dump, 29, row), row == s.highlightedRow ? Highlight : Yellow)
                << s.screen << " row " << row;
        }
    }
    // The 33 blanks put the text at column 34, the same place the arrow test expects for this
    // item.
    EXPECT_EQ(testing_support::RowFrom(run.Dump("exit-item"), 1, 25),
              std::string(33, ' ') + "Return to DOS");
    // "Exit" ends the program with a clear screen.
    const std::string closing = run.Dump("final");
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(testing_support::RowFrom(closing, 1, row), "") << "row " << row;
    }
}

TEST(MainMenu, BreakKeyEndsTheProgram) {
    // Enter would open the second item if the program were still running; the status 255 tells
    // this end from a normal exit with 0.
    const auto run = RunHeadless("<Down> <Ctrl-Break> <Enter>");
    EXPECT_EQ(run.status, 255);
}

TEST(StartUp, GraphicsFailures) {
    struct Case {
        // Passed on as the results of successive attempts to start graphics: the first number is
        // for the check at start-up, the next ones for the interactive attempts.
        const char* statuses;
        const char* script;
        int status;
        std::vector<std::string> lines; // expected at the top of the screen
    };
    // The wording differs by stage and is compared exactly: the message of the first attempt has
    // no space after the colon, that of the interactive attempts has one. In the last case two
    // attempts fail, each answered with a path; the list is then used up, the third succeeds, and
    // the menu's Exit gives status 0.
    const Case cases[] = {
        // The first attempt fails: start-up ends at once, no prompt.
        {"-3", "", 1, {"Graphics error:Driver for the display not found", "Program terminated"}},
        {"-2", "", 1, {"Graphics error:No graphics display found", "Program terminated"}},
        // The interactive attempt fails with another status: one line, then the end.
        {"0,-4", "", 1, {"Graphics error: Display driver is damaged"}},
        // Driver not found in the interactive loop: the prompt, a typed path, then success.
        {"0,-3,-3", "\"C:\\\\BGI\" <Enter> \"D:\" screen prompt <Enter> <Up> <Enter>", 0, {}},
    };
    for (const Case& c : cases) {
        const auto run = RunHeadless(c.script, std::string("--graphics-status ") + c.statuses);
        EXPECT_EQ(run.status, c.status) << c.statuses << " " << run.stderrText;
        const std::string dump = run.Dump("final");
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const std::string row = DumpTextRow(dump, static_cast<int>(i) + 1);
            EXPECT_EQ(row.substr(0, c.lines[i].size()), c.lines[i]) << c.statuses;
            // The rest of the row must be blank, so a longer message with the same beginning does
            // not pass.
            EXPECT_EQ(row.substr(c.lines[i].size()), std::string(80 - c.lines[i].size(), ' '))
                << c.statuses;
        }
        // No expected lines marks the case that recovers. Its final screen is the cleared one, so
        // the dialogue is read from the capture made before the second Enter.
        if (c.lines.empty()) {
            // A failed attempt leaves the display in text mode: the dialogue shows there.
            const std::string prompt = run.Dump("prompt");
            EXPECT_TRUE(testing_support::IsTextDump(prompt));
            const std::string expected[] = {
                "Graphics error: Driver for the display not found",
                "Enter full path to graphics driver or type <Ctrl-Break> to quit:",
                "C:\\BGI",
                "",
                "Graphics error: Driver for the display not found",
                "Enter full path to graphics driver or type <Ctrl-Break> to quit:",
                "D:",
            };
            for (int i = 0; i < 7; ++i) {
                const std::string row = DumpTextRow(prompt, i + 1);
                // On a blank row find_last_not_of returns npos, and adding 1 wraps to 0, so the
                // row becomes the empty string expected between the two attempts.
                EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), expected[i])
                    << "row " << i + 1;
            }
        }
    }
}

} // namespace
