// The series explanation pages: frame, lines and prompt, what they leave of the screen below
// them, the one plain key they read, and the cleared screen after it.
#include <gtest/gtest.h>

#include <string>

#include "help/explanations.h"
#include "platform/console.h"
#include "platform/program.h"
#include "support/virtual_pc.h"
#include "toolkit/screen.h"

namespace {
using testing_support::VirtualPc;

constexpr int YellowFrame = 0x0E;
constexpr int White = 0x0F;

struct Page {
    const char* name;
    void (*show)();
    int bottomRow;         // the frame's bottom line, with the prompt on it
    unsigned char topLeft; // frame style 2 or 3
    unsigned char bottomLeft;
    unsigned char side;
    // Two lines of each page at their places (the second the reduction with its range, which
    // ends before the frame), and the page's last line.
    struct Line {
        int col;
        int row;
        std::string text;
    } lines[2];
    int lastCol;
    int lastRow;
    std::string last;
};

const Page Pages[] = {
    {"Ln",
     help::ShowLnExplanation,
     18,
     0xC9,
     0xC8,
     0xBA,
     {{7, 5, "Ln(1+X) = X - X^2/2 + X^3/3 - X^4/4 + ...         for \xB3X\xB3 < 1"},
      // The series runs in X = F - 1, F in [0.1, 1).
      {9, 11, "Ln(Z) = Ln(F * 10^E) = Ln(1 + (F-1)) + E * Ln(10)   s.t. -0.9 \xF3 F-1 < 0"}},
     4,
     16,
     "added to the constant (2 * Ln(10))."},
    {"Exp",
     help::ShowExpExplanation,
     18,
     0xC9,
     0xC8,
     0xBA,
     {{13, 5, "Exp(X) = 1 + X + X^2/(2!) + X^3/(3!) + ..."},
      {8, 11, "Exp(Z) = Exp(N + F) = Exp(N) * Exp(F)      s.t. -0.5 \xF3 F \xF3 0.5"}},
     8,
     16,
     "Exp(-0.22) is evaluated using the series."},
    {"Trig",
     help::ShowTrigExplanation,
     24,
     0xDA,
     0xD4,
     0xB3,
     {{9, 5, "Sin(X) = X - X^3/(3!) + X^5/(5!) - ..."},
      {9, 11, "Sin(X) = Sin(X-2\xE3N) ; Cos(X) = Cos(X-2\xE3N)   s.t. 0 \xF3 (X-2\xE3N) < 2\xE3"}},
     14,
     22,
     "Cos(X) =  Cos(-X)"},
};

unsigned char Cell(const VirtualPc& pc, int col, int row) {
    return static_cast<unsigned char>(pc.CharAt(col, row));
}

// Fills every row with a marker, as the series screen's key line would be there.
void FillScreen() {
    for (int row = 1; row <= 25; ++row) {
        toolkit::WriteAt(1, row, 0, 5, std::string(row == 25 ? 79 : 80, '#'));
    }
}

TEST(SeriesExplanations, PageLayout) {
    for (const Page& page : Pages) {
        VirtualPc pc; // no keys: the page waits until the script ends the program
        FillScreen();
        EXPECT_THROW(page.show(), platform::ProgramExit);
        EXPECT_EQ(Cell(pc, 1, 1), page.topLeft) << page.name;
        EXPECT_EQ(Cell(pc, 1, page.bottomRow), page.bottomLeft) << page.name;
        EXPECT_EQ(Cell(pc, 80, page.bottomRow - 1), page.side) << page.name;
        EXPECT_EQ(pc.AttrAt(80, 1), YellowFrame) << page.name;
        EXPECT_EQ(pc.AttrAt(40, page.bottomRow), White) << page.name;
        EXPECT_EQ(pc.TextAt(28, page.bottomRow, 23), "Press any key to return") << page.name;
        for (const Page::Line& line : page.lines) {
            EXPECT_EQ(pc.TextAt(line.col, line.row, static_cast<int>(line.text.size())), line.text)
                << page.name << " row " << line.row;
            EXPECT_EQ(pc.AttrAt(line.col, line.row), White) << page.name << " row " << line.row;
            EXPECT_EQ(Cell(pc, 80, line.row), page.side) << page.name << " row " << line.row;
        }
        EXPECT_EQ(pc.TextAt(page.lastCol, page.lastRow, static_cast<int>(page.last.size())),
                  page.last)
            << page.name;
        // Nothing of what was there shows inside the frame.
        EXPECT_EQ(pc.TextAt(2, page.bottomRow - 1, 78), std::string(78, ' ')) << page.name;
        EXPECT_EQ(pc.TextAt(2, 2, 78), std::string(78, ' ')) << page.name;
    }
}

TEST(SeriesExplanations, LnAndExpPagesLeaveTheRowsBelowThem) {
    for (const Page& page : {Pages[0], Pages[1]}) {
        VirtualPc pc;
        FillScreen();
        EXPECT_THROW(page.show(), platform::ProgramExit);
        EXPECT_EQ(pc.TextAt(1, 19, 80), std::string(80, ' ')) << page.name;
        for (int row = 20; row <= 24; ++row) {
            EXPECT_EQ(pc.TextAt(1, row, 80), std::string(80, '#')) << page.name << " " << row;
        }
        EXPECT_EQ(pc.TextAt(1, 25, 79), std::string(79, '#')) << page.name;
    }
    VirtualPc pc;
    FillScreen();
    EXPECT_THROW(help::ShowTrigExplanation(), platform::ProgramExit);
    EXPECT_EQ(pc.TextAt(1, 25, 80), std::string(80, ' '));
}

TEST(SeriesExplanations, OneKeyClearsTheScreenAndTakesBothCodesOfAnExtendedKey) {
    // An extended key closes the page whole: its scan code must not reach a form's field.
    for (const Page& page : Pages) {
        VirtualPc pc("<Alt-S> \"7\"");
        FillScreen();
        page.show();
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(pc.TextAt(1, row, 80), std::string(80, ' ')) << page.name << " " << row;
            EXPECT_EQ(pc.AttrAt(1, row), 0) << page.name << " " << row;
        }
        EXPECT_EQ(platform::console::ReadKey(), '7') << page.name;
    }
}

} // namespace
