// The help viewer's frame, scrolling limits and exit, and the shape of the three pages.
#include <gtest/gtest.h>

#include <cstring>

#include "help/help.h"
#include "platform/program.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"

namespace {
using testing_support::GlyphsAt;
using testing_support::VirtualPc;

// Drives the three help pages with scripted keys on a virtual PC and compares the screen with the
// help text itself. The Pages table ties each text to the procedure that shows it and to its
// expected size and title. Most checks let the script run out while the viewer waits, so that the
// last picture can still be read, whereas the Esc test lets the viewer return. Screen row 2 is the
// first row of text and row 24 the last, so 23 lines show at once.
std::string Repeat(const std::string& key, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) {
        // The blank after each key lets another key or a further Repeat be appended directly.
        script += key + " ";
    }
    return script;
}

// Fills a help line with blanks to the full text width, so that comparing it with a screen row
// also shows up remains of a longer line scrolled away.
std::string Padded(std::string_view line) {
    std::string text(line);
    text.resize(help::HelpWidth, ' ');
    return text;
}

struct Page {
    const help::HelpText* text;
    void (*show)();
    int lines;
    int lastTop;
    const char* title;
    // First column of the title, centred as (80 - length) / 2 rounded down: 9 letters give 35.
    int titleCol;
};

// Runs the viewer until the scripted keys are used up (the host then ends the program).
void ShowUntilScriptEnds(const struct Page& page);

const Page Pages[] = {
    {&help::RootHelp, help::ShowRootHelp, 49, 27, "ROOT HELP", 35},
    {&help::IntegrationHelp, help::ShowIntegrationHelp, 46, 24, "INTEGRATION HELP", 32},
    {&help::DifferentialHelp, help::ShowDifferentialHelp, 45, 23, "DIFFERENTIAL HELP", 31},
};

void ShowUntilScriptEnds(const Page& page) { EXPECT_THROW(page.show(), platform::ProgramExit); }

TEST(HelpPages, LengthsWidthsAndSharedLines) {
    for (const Page& page : Pages) {
        EXPECT_EQ(help::HelpLineCount(*page.text), page.lines) << page.title;
        for (int line = 1; line <= page.lines; ++line) {
            EXPECT_LE(help::HelpLine(*page.text, line).size(), 70u) << page.title << " " << line;
        }
        for (int line : {1, 7, 28, 30, page.lines}) {
            EXPECT_EQ(help::HelpLine(*page.text, line), "") << page.title << " " << line;
        }
        // Compares just the last 15 characters, the length of the expected ending.
        EXPECT_EQ(help::HelpLine(*page.text, 6).substr(help::HelpLine(*page.text, 6).size() - 15),
                  "the following :");
        EXPECT_EQ(help::HelpLine(*page.text, 8), "   +,-,*,/,     The basic arithmetic operators");
        EXPECT_EQ(help::HelpLine(*page.text, 23),
                  "   Arctan       ArcTangent returns a value in range -\xE3/2..\xE3/2");
        EXPECT_EQ(help::HelpLine(*page.text, 29),
                  "   e.g.   Exp(-X/Pi)*Cos(X^3 + Sqr(X) - Ln(12.3)) is valid.");
    }
}

TEST(HelpViewer, OpensWithFrameTitleKeysAndTheFirstLines) {
    for (const Page& page : Pages) {
        // The script runs out while the viewer waits, so the screen stays as it was shown.
        VirtualPc live("<F1>");
        ShowUntilScriptEnds(page);
        const std::string shown = live.Dump();
        EXPECT_EQ(GlyphsAt(shown, 1, 1, 1), "╔");
        EXPECT_EQ(GlyphsAt(shown, 80, 25, 1), "╝");
        EXPECT_EQ(live.AttrAt(1, 1), 0x0A);
        const int titleLength = static_cast<int>(std::strlen(page.title));
        // Starts one column early and reads two more to take in the frame pieces around the title:
        // columns 34 to 44 for ROOT HELP.
        EXPECT_EQ(GlyphsAt(shown, page.titleCol - 1, 1, titleLength + 2),
                  std::string("╡") + page.title + "╞");
        EXPECT_EQ(GlyphsAt(shown, 21, 25, 38), "╡Esc Exit  ↑ Scroll Up  ↓ Scroll Down╞");
        // The key line starts at column 21, so 22 is the E of Esc, 26 the E of Exit and 47 the S
        // of the second Scroll: the key name has one colour and the actions another.
        EXPECT_EQ(live.AttrAt(22, 25), 0x0E);
        EXPECT_EQ(live.AttrAt(26, 25), 0x05);
        EXPECT_EQ(live.AttrAt(47, 25), 0x05);
        for (int row = 2; row <= 24; ++row) {
            EXPECT_EQ(live.TextAt(5, row, 70), Padded(help::HelpLine(*page.text, row - 1)));
        }
        EXPECT_EQ(live.AttrAt(5, 3), 0x0F);
    }
}

TEST(HelpViewer, ScrollsOneLineAtATimeWithinTheText) {
    struct Case {
        std::string keys;
        int top; // line shown in the window's first row
    };
    for (const Page& page : Pages) {
        const Case cases[] = {
            {"<Up>", 1},
            {"<Down> <Down>", 3},
            {"<Down> <Down> <Up>", 2},
            {Repeat("<Down>", 40), page.lastTop},
            {Repeat("<Down>", 40) + Repeat("<Up>", 3), page.lastTop - 3},
            {Repeat("<Down>", 5) + "\"x\" <Enter> <F1> <Left> <PgDn>", 6},
        };
        for (const Case& c : cases) {
            VirtualPc pc(c.keys);
            ShowUntilScriptEnds(page);
            for (int row = 2; row <= 24; ++row) {
                // Row 2 shows line top, so row 24 shows top + 22.
                EXPECT_EQ(pc.TextAt(5, row, 70),
                          Padded(help::HelpLine(*page.text, c.top + row - 2)))
                    << page.title << " after " << c.keys << " row " << row;
            }
            // The frame is untouched by the scrolling.
            const std::string shown = pc.Dump();
            EXPECT_EQ(GlyphsAt(shown, 1, 24, 1), "║");
            EXPECT_EQ(GlyphsAt(shown, 80, 2, 1), "║");
        }
    }
}

TEST(HelpViewer, EscLeavesAnEmptyScreen) {
    VirtualPc pc("<Down> <Esc>");
    // Called without expecting ProgramExit, since Esc must bring the viewer back to its caller.
    help::ShowIntegrationHelp();
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(pc.TextAt(1, row, 80), std::string(80, ' ')) << row;
        // The mask keeps the background bits, so any text colour passes as long as the background
        // is black.
        EXPECT_EQ(pc.AttrAt(1, row) & 0x70, 0) << row;
    }
    // A text window left smaller than the screen would confine what is written after the help
    // closes.
    EXPECT_EQ(platform::Pc().console.windowTop, 1);
    EXPECT_EQ(platform::Pc().console.windowBottom, 25);
}

} // namespace
