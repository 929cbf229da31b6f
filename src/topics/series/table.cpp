// The part of a calculation's display the four functions share, and the pacing of its terms:
// the speed digit, the pause with its prompts on row 25, the closing prompt.
#include <iterator>
#include <string>

#include "platform/colours.h"
#include "toolkit/format.h"
#include "toolkit/key_bar.h"
#include "toolkit/pacing.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/series/table.h"

namespace topics::series {

namespace {
namespace colours = platform::colours;

constexpr int TableFrame = 3; // single top and sides, double bottom
constexpr int FrameColour = colours::Yellow;
constexpr int HeadingRow = 17;
constexpr int SpeedCol = 56;

constexpr unsigned char Horizontal = 0xC4;
constexpr unsigned char LeftTee = 0xC3;
constexpr unsigned char RightTee = 0xB4;
} // namespace

// Runs after the reduction and before the function's own frame, and that order matters: labels
// such as "Term" are written on row 17 over the heading line drawn here.
void DrawSeriesTable() {
    // The frame covers only rows 10 to 24, but row 9 may still hold a refusal and row 25 an old
    // prompt, so both are cleared with it.
    for (int row = 9; row <= 25; ++row) {
        toolkit::ClearLineFrom(1, row);
    }
    toolkit::DrawFrame(TableFrame, 1, 10, 80, 24, FrameColour);
    for (int col = 2; col <= 79; ++col) {
        toolkit::PutCharAttr(col, HeadingRow, FrameColour, Horizontal);
    }
    // The tees come after the frame because they replace its side characters on row 17, joining
    // the heading line to the border.
    toolkit::PutCharAttr(1, HeadingRow, FrameColour, LeftTee);
    toolkit::PutCharAttr(80, HeadingRow, FrameColour, RightTee);
    toolkit::WriteAt(3, 22, colours::Black, colours::LightMagenta, "Library's :");

    // The last text starts at column 37 and its digit is the 20th character, so it stands at 37 +
    // 19 = 56, which is SpeedCol. Changing this text or its column means changing SpeedCol too.
    static const toolkit::KeyHelp speedKeys[] = {
        {1, "Esc", colours::Yellow},
        {5, "Abort", colours::Magenta},
        {12, "(0..9,+/-)", colours::Yellow},
        {23, "Select Speed", colours::Magenta},
        {37, "Current Speed is : 5", colours::Yellow},
    };
    toolkit::DrawKeyBar(speedKeys, static_cast<int>(std::size(speedKeys)));
}

void WriteSpeed(int speed) {
    toolkit::WriteAt(SpeedCol, 25, colours::Black, colours::Yellow, toolkit::FormatInt(speed, 0));
}

// Both arguments are the caller's own variables, so a speed chosen in one pause holds for the
// following terms, and RunSeries can still test abort after its loop.
bool PauseAborted(int& speed, bool& abort) {
    toolkit::StepPause(62, 25, 69, 25, speed, abort);
    return abort;
}

// The line is cleared first because the prompt's 26 characters would leave the rest of the longer
// speed key bar standing beside it.
void FinishCalculation() {
    toolkit::ClearLineFrom(1, 25);
    toolkit::WriteAt(1, 25, colours::Black, colours::Yellow, "Press any key to return...");
    toolkit::TakeKey();
}

void WriteLabel(int col, int row, std::string_view text) {
    toolkit::WriteAt(col, row, colours::Black, colours::LightMagenta, text);
}

void WriteValue(int col, int row, std::string_view text) {
    toolkit::WriteAt(col, row, colours::Black, colours::White, text);
}

// The bracket is dashes + 2 cells wide: 12 dashes from column 17 reach column 30, exactly under a
// 14-character value. The "X" replaces one of the dashes, so it is written last.
void MarkSeriesArgument(int col, int row, int dashes, int xCol) {
    std::string bracket = "\xC0";
    bracket.append(static_cast<std::size_t>(dashes), static_cast<char>(Horizontal));
    bracket += "\xD9";
    toolkit::WriteAt(col, row, colours::Black, FrameColour, bracket);
    WriteLabel(xCol, row, "X");
}

// A decimals argument of -1 selects the scientific form.
std::string Scientific18(float v) { return toolkit::FormatReal(v, 18, -1); }

std::string Fixed(float v, int width, int decimals) {
    return toolkit::FormatReal(v, width, decimals);
}

} // namespace topics::series
