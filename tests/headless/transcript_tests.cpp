// The transcript of a headless run: its exact lines for a short run of both screens, and the
// panel values and messages of a bisection run in the order they appeared.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/headless/run.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "support/headless_run.h"

namespace {
namespace fs = std::filesystem;
namespace console = platform::console;
namespace graph = platform::graph;
namespace colours = platform::colours;

// Checks the transcript file that a headless run leaves behind, once as a whole and once by
// searching it. The short run drives BothScreens in this process and compares the file as one
// string. The bisection run goes through RunHeadless, and its file is then read by ReadText, cut
// by Lines and searched by position with ValuesAt. Both tests read the file after the run has
// returned. A file that cannot be opened reads as empty text, which neither test accepts.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A menu row and its highlight, a row written over, the graphics screen with a value replaced,
// and back to the text screen.
int BothScreens() {
    // The four delays of 100 give the times in the expected lines: "Form" comes at 100, graphics
    // at 200, the new value at 300 and the text screen at 400.
    return platform::RunProgram([] {
        console::Write("Menu");
        console::MoveCursor(1, 3);
        console::SetTextBackground(colours::Blue);
        // The blank at each end tells row text from highlight: the row keeps its leading blank and
        // loses the trailing one, while the highlight loses both. The quotes inside come out with
        // a backslash.
        console::Write(" Roots \"x\" ");
        console::SetTextBackground(colours::Black);
        console::Delay(100);
        console::MoveCursor(1, 1);
        // "Form" is as long as "Menu", so nothing of the old word is left in the row.
        console::Write("Form");
        console::Delay(100);
        int driver = graph::Detect;
        int mode = 0;
        graph::Initialise(driver, mode, "");
        graph::SetColour(colours::Yellow);
        graph::DrawText(8, 16, "Low: 1.5");
        graph::DrawText(8, 40, "Mid:");
        console::Delay(100);
        graph::SetFill(platform::FillPattern::Solid, colours::Black);
        // The bar covers y 16 to 30, so it wipes the first text but not "Mid:" at y 40, which gets
        // no further line in the transcript.
        graph::FillBar(8, 16, 100, 30);
        graph::DrawText(8, 16, "Low: 1.75");
        console::Delay(100);
        graph::RestoreTextMode();
        console::MoveCursor(1, 1);
        console::Write("Done");
        console::ReadKey();
    });
}

TEST(Transcript, ShortRunGivesExactlyTheseLines) {
    const fs::path dir = fs::current_path() / "test-out" / "transcript-short";
    // Removing the folder first keeps a transcript from an earlier run from being compared in
    // place of this one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string keys = (dir / "s.keys").string();
    const std::string path = (dir / "run.txt").string();
    // The stream is a temporary, closed at the end of this statement, so the script is on disk
    // before Run is called.
    std::ofstream(keys) << "wait 1000 <Enter>";
    // Kept in a named string because argv holds bare pointers, which must stay valid until Run
    // returns.
    const std::string out = dir.string();
    const char* argv[] = {"--headless", keys.c_str(),   "--out",
                          out.c_str(),  "--transcript", path.c_str()};
    ASSERT_EQ(frontends::headless::Run(6, argv, &BothScreens), 0);
    EXPECT_EQ(ReadText(path), "# calvantor transcript 1\n"
                              "0 mode text\n"
                              "0 row 1 \"Menu\"\n"
                              "0 row 3 \" Roots \\\"x\\\"\" highlight \"Roots \\\"x\\\"\"\n"
                              "100 row 1 \"Form\"\n"
                              "200 mode graphics\n"
                              "200 + 8 16 14 default 1 \"Low: 1.5\"\n"
                              "200 + 8 40 14 default 1 \"Mid:\"\n"
                              "300 - 8 16 14 default 1 \"Low: 1.5\"\n"
                              "300 + 8 16 14 default 1 \"Low: 1.75\"\n"
                              "400 mode text\n"
                              "400 row 1 \"Done\"\n");
}

// The value of every line a transcript holds with the item at (x, y), in order.
std::vector<std::string> ValuesAt(const std::vector<std::string>& lines, const std::string& x,
                                  const std::string& y) {
    const std::regex item("^\\d+ \\+ " + x + " " + y + " \\d+ \\w+ \\d+ \"(.*)\"$");
    std::vector<std::string> values;
    std::smatch match;
    for (const std::string& line : lines) {
        if (std::regex_match(line, match, item)) {
            values.push_back(match[1]);
        }
    }
    return values;
}

TEST(Transcript, BisectionRunHoldsThePanelValuesAndMessagesInOrder) {
    const std::string path =
        (fs::current_path() / "test-out" / "transcript-bisection.txt").string();
    const auto run = testing_support::RunHeadless(
        "<Enter> \"X^2-4\" <Enter> \"0\" <Enter> \"5\" <Enter> \"0.001\" <Enter> <Alt-R> <Enter> "
        "wait 30000 <Enter> <Esc>",
        "--transcript '" + path + "'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const std::vector<std::string> lines = Lines(ReadText(path));
    // Stops here on an empty file, since lines[0] is read next.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "# calvantor transcript 1");

    // Every line in the documented form, the times never going back.
    const std::regex form("^(\\d+) (mode (text|graphics)|row \\d+ \".*\"( highlight \".*\")*|"
                          "[+-] -?\\d+ -?\\d+ \\d+ (default|triplex|gothic|bios) \\d+ \".*\")$");
    long last = 0;
    // Starts after the heading, which carries no time.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch match;
        // Must stop the test on a mismatch, because the time is taken from the match just below.
        ASSERT_TRUE(std::regex_match(lines[i], match, form))
            << "line " << i + 1 << ": " << lines[i];
        const long time = std::stol(match[1]);
        // Equal times are allowed: one moment can give several lines, as 200 does in the short
        // run.
        EXPECT_GE(time, last) << lines[i];
        last = time;
    }

    std::vector<std::string> iterations;
    // Halving a range of 5 twelve times leaves 0.00122, still above 0.001, and the thirteenth
    // leaves 0.00061, so the count ends at 13.
    for (int i = 1; i <= 13; ++i) {
        iterations.push_back(std::to_string(i));
    }
    EXPECT_EQ(ValuesAt(lines, "536", "190"), iterations);
    const std::vector<std::string> mids = ValuesAt(lines, "488", "133");
    // Guards the begin() + 5 below, which would run past the end of a shorter list.
    ASSERT_GE(mids.size(), 5u);
    // The first value is 1.25 and not 2.5, the middle of 0 and 5. From there the sign of X^2-4
    // picks the half: 1.25 is too low, giving 1.875, again too low, giving 2.1875, which is too
    // high.
    EXPECT_EQ(std::vector<std::string>(mids.begin(), mids.begin() + 5),
              (std::vector<std::string>{" 1.250000E+0000", " 1.875000E+0000", " 2.187500E+0000",
                                        " 2.031250E+0000", " 1.953125E+0000"}));
    // Each value replaced is told gone at the moment its successor comes.
    // The first line from line from on that holds text.
    const auto at = [&lines](const std::string& text, std::ptrdiff_t from = 0) {
        // Gives an index, or lines.size() when nothing matches. That value is still a valid start
        // for another search, which then finds nothing either.
        return std::find_if(lines.begin() + from, lines.end(),
                            [&text](const std::string& line) {
                                return line.find(text) != std::string::npos;
                            }) -
               lines.begin();
    };
    const auto second = at("+ 536 190 2 default 1 \"2\"");
    // Cutting at the first blank drops the time and compares the sign, place and value. The
    // distance of four lines is fixed, so an extra line between the two makes this fail.
    EXPECT_EQ(lines[second - 4].substr(lines[second - 4].find(' ')),
              " - 536 190 2 default 1 \"1\"");
    // The closing line after the last step, then the prompt, then the form again.
    const auto thirteenth = at("+ 536 190 2 default 1 \"13\"");
    const auto found = at("\"Root found at\"");
    const auto estimate = at("\"     2.00012\"");
    const auto prompt = at("\"Press any key to return...\"");
    // A missing text counts as lines.size(), so a lost step, message or estimate breaks one of
    // these comparisons.
    EXPECT_LT(thirteenth, found);
    EXPECT_LT(found, estimate);
    EXPECT_LT(estimate, prompt);
    // Searches onward from the prompt, first for the switch to text and then for the row, so
    // earlier text screens cannot match. A missing prompt carries through as lines.size() and
    // fails the check below.
    const auto formAgain = at("row 11 \"F(x) [X^2-4", at("mode text", prompt));
    EXPECT_LT(formAgain, static_cast<std::ptrdiff_t>(lines.size()));
}

} // namespace
