// The help viewer: frame, title, key line, and line-by-line scrolling inside a text window.
#include "help/help.h"

#include <string>

#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace help {

namespace console = platform::console;
namespace colours = platform::colours;

namespace {
constexpr int TextCol = 4; // window column of every help line

// Writes the line padded with blanks to the page width, as the pages hold them.
void WriteLine(const HelpText& text, int line, int windowRow) {
    std::string padded(HelpLine(text, line));
    // resize also cuts a line longer than HelpWidth, so what is written is HelpWidth characters
    // wide.
    padded.resize(HelpWidth, ' ');
    toolkit::WriteAt(TextCol, windowRow, colours::Black, colours::White, padded);
}
} // namespace

// Blocks until Esc is pressed. The frame and key line are drawn before the text window is set,
// because they lie on rows 1 and 25, outside it.
void ShowHelp(const HelpText& text, std::string_view title, int leftBracketCol,
              int rightBracketCol) {
    toolkit::ClearScreenBlack();
    toolkit::DrawFrame(2, 1, 1, 80, 25, colours::LightGreen);
    toolkit::WriteCentred(1, title);
    toolkit::WriteAt(leftBracketCol, 1, colours::Black, colours::LightGreen, "\xB5");
    toolkit::WriteAt(rightBracketCol, 1, colours::Black, colours::LightGreen, "\xC6");
    toolkit::WriteAt(22, 25, colours::Black, colours::Yellow,
                     "Esc Exit  \x18 Scroll Up  \x19 Scroll Down");
    toolkit::WriteAt(21, 25, colours::Black, colours::LightGreen, "\xB5");
    toolkit::WriteAt(58, 25, colours::Black, colours::LightGreen, "\xC6");
    // Recolours words of the key line in place, so the columns must follow its text: "Esc " fills
    // 22 to 25, which puts "Exit" at 26.
    toolkit::WriteAt(26, 25, colours::Black, colours::Magenta, "Exit");
    toolkit::WriteAt(34, 25, colours::Black, colours::Magenta, "Scroll Up");
    toolkit::WriteAt(47, 25, colours::Black, colours::Magenta, "Scroll Down");

    console::SetWindow(2, 2, 79, 24);
    const int shown = HelpLineCount(text) < HelpWindowRows ? HelpLineCount(text) : HelpWindowRows;
    for (int line = 1; line <= shown; ++line) {
        WriteLine(text, line, line);
    }
    int top = 1;
    // Stays HelpWindowRows even when the text is shorter. Then bottom is never below the line
    // count and top stays 1, so neither arrow scrolls.
    int bottom = HelpWindowRows;

    for (;;) {
        bool extended = false;
        int code = 0;
        toolkit::ReadKeyEx(extended, code);
        // Arrows count only as extended keys, since a scan code can equal a character code: on the
        // PC, Up is 72 and so is the letter H.
        if (!extended) {
            if (code == toolkit::keys::Esc) {
                break;
            }
            continue;
        }
        // Only the newly exposed line is written; the rest moves with the window. With three lines
        // more than HelpWindowRows, three presses scroll and a fourth is ignored.
        if (code == toolkit::keys::Down && bottom < HelpLineCount(text)) {
            console::MoveCursor(1, 1);
            console::SetTextColour(colours::Black);
            console::SetTextBackground(colours::Black);
            console::DeleteLine();
            ++bottom;
            WriteLine(text, bottom, HelpWindowRows);
            ++top;
        } else if (code == toolkit::keys::Up && top > 1) {
            console::MoveCursor(1, 1);
            console::SetTextColour(colours::Black);
            console::SetTextBackground(colours::Black);
            console::InsertLine();
            --top;
            WriteLine(text, top, 1);
            --bottom;
        }
    }
    // The full screen must be the window again before clearing, or the frame around the text would
    // stay.
    console::SetWindow(1, 1, 80, 25);
    console::SetTextBackground(colours::Black);
    console::ClearScreen();
}

// The bracket columns enclose the title: 34 and 44 leave nine columns for the nine characters of
// "ROOT HELP". A changed title needs new columns.
void ShowRootHelp() { ShowHelp(RootHelp, "ROOT HELP", 34, 44); }
void ShowIntegrationHelp() { ShowHelp(IntegrationHelp, "INTEGRATION HELP", 31, 48); }
void ShowDifferentialHelp() { ShowHelp(DifferentialHelp, "DIFFERENTIAL HELP", 30, 48); }

} // namespace help
