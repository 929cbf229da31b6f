// The series topic's screens through the real program: its menu, a function screen's header
// and form, the checks, the quit question, the explanation pages, the action loop and the
// table of a calculation.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"
#include "support/headless_run.h"

namespace {
using namespace series_scenario;
using testing_support::DumpAttr;
using testing_support::DumpTextRow;

constexpr int Yellow = 0x0E;
constexpr int Magenta = 0x05;
constexpr int LightMagenta = 0x0D;
constexpr int White = 0x0F;
constexpr int LightRed = 0x0C;
constexpr int Grey = 0x70; // black on light grey
constexpr int Highlight = 0x1C;

const char* const InputKeys = "Esc Exit  Alt-H Help  ??? Enter  ???? Other Field";
const char* const ActionKeys = "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-S Series";
const char* const SpeedKeys = "Esc Abort  (0..9,+/-) Select Speed  Current Speed is : 5";

TEST(SeriesMenu, LayoutAndDescriptions) {
    struct Case {
        const char* keys;
        int highlightedRow;
        int descCol;
        const char* description;
    };
    const Case cases[] = {
        {"", 9, 32, "Natural Logarithm"},
        {"<Down>", 11, 35, "Exponential"},
        {"<Down> <Right>", 13, 27, "Sine of an angle in radians"},
        {"<Down> <Down> <Down>", 15, 26, "Cosine of an angle in radians"},
        {"<Up>", 17, 31, "Return to main menu"},
        {"\"x\" <Esc> <F1> <Left> <Left>", 15, 26, "Cosine of an angle in radians"},
    };
    for (const Case& c : cases) {
        const auto run = Visit(std::string(c.keys) + " screen menu");
        const std::string menu = run.Dump("menu");
        ASSERT_NE(menu, "") << c.keys << run.stderrText;
        EXPECT_EQ(RowFrom(menu, 1, 3), std::string(5, ' ') + "?" + std::string(12, ' ') +
                                           "Power Series For Functions Approximations" +
                                           std::string(14, ' ') + "?")
            << "frame from column 6 to 74, the title from column 19";
        EXPECT_EQ(RowFrom(menu, 1, 1).find('?'), 5u);
        EXPECT_EQ(DumpAttr(menu, 74, 5), 0x0A);
        EXPECT_EQ(DumpAttr(menu, 75, 5), 0x00);
        EXPECT_EQ(DumpAttr(menu, 19, 3), White);
        const char* const labels[] = {"Ln", "Exp", "Sin", "Cos", "Exit"};
        for (int i = 0; i < 5; ++i) {
            const int row = 9 + 2 * i;
            EXPECT_EQ(RowFrom(menu, 38, row), labels[i]) << c.keys;
            EXPECT_EQ(DumpAttr(menu, 38, row), row == c.highlightedRow ? Highlight : Yellow)
                << c.keys << " row " << row;
        }
        EXPECT_EQ(RowFrom(menu, 1, 20), std::string(c.descCol - 1, ' ') + c.description) << c.keys;
        EXPECT_EQ(DumpAttr(menu, c.descCol, 20), Yellow) << c.keys;
    }
}

TEST(SeriesMenu, ExitReturnsToTheMainMenuOnItsItem) {
    const auto run = Visit("<Up> <Enter> screen main");
    const std::string main = run.Dump("main");
    EXPECT_EQ(Cells(main, 29, 19, 18), "Series Convergence");
    EXPECT_EQ(DumpAttr(main, 29, 19), Highlight);
    EXPECT_EQ(DumpAttr(main, 29, 9), Yellow);
}

TEST(SeriesForm, HeaderAndFieldsOnEntry) {
    struct Case {
        int item;
        const char* title;
    };
    const Case cases[] = {{Ln, "N A T U R A L   L O G A R I T H M"},
                          {Exp, "E X P O N E N T I A L"},
                          {Sin, "S I N E"},
                          {Cos, "C O S I N E"}};
    for (const Case& c : cases) {
        const auto run = Visit(Choose(c.item) + "screen form");
        const std::string form = run.Dump("form");
        ASSERT_NE(form, "") << c.title;
        const std::string title(c.title);
        const int titleCol = (80 - static_cast<int>(title.size())) / 2;
        EXPECT_EQ(Cells(form, titleCol, 3, static_cast<int>(title.size())), title);
        EXPECT_EQ(DumpAttr(form, titleCol, 3), White);
        EXPECT_EQ(Cells(form, 4, 1, 2), " ?") << "the solid frame from column 5 to 74";
        EXPECT_EQ(DumpAttr(form, 74, 5), 0x0A);
        EXPECT_EQ(DumpAttr(form, 75, 5), 0x00);
        // The argument's "1" sits in the field's first cell, which the editor clears.
        EXPECT_EQ(RowFrom(form, 1, 8), "    Z [            ]                        # Terms [1  ]");
        EXPECT_EQ(DumpAttr(form, 5, 8), LightMagenta);
        EXPECT_EQ(DumpAttr(form, 7, 8), White);
        EXPECT_EQ(DumpAttr(form, 20, 8), White);
        EXPECT_EQ(DumpAttr(form, 45, 8), LightMagenta);
        EXPECT_EQ(DumpAttr(form, 53, 8), White);
        EXPECT_EQ(DumpAttr(form, 9, 8), Grey);
        EXPECT_EQ(DumpAttr(form, 19, 8), Grey);
        EXPECT_EQ(DumpAttr(form, 54, 8), Grey);
        EXPECT_EQ(DumpAttr(form, 56, 8), Grey);
        EXPECT_EQ(RowFrom(form, 1, 25), InputKeys);
        EXPECT_EQ(DumpAttr(form, 1, 25), Yellow);
        EXPECT_EQ(DumpAttr(form, 39, 25), Magenta);
    }
}

TEST(SeriesForm, ArgumentThatIsNoSingleIsEditedAgain) {
    // Beyond the single range is refused like a text that is no number.
    for (const char* text : {"1E40", "--1"}) {
        const auto run = Visit(Choose(Exp) + "\"" + text +
                               "\" <Enter> screen invalid wait 1500 screen erased \"2\" <Enter> "
                               "\"1\" <Enter> <Alt-S> wait 500 screen calc");
        const std::string invalid = run.Dump("invalid");
        EXPECT_EQ(RowFrom(invalid, 1, 9), "       Invalid Input") << text;
        EXPECT_EQ(DumpAttr(invalid, 8, 9), LightRed) << text;
        EXPECT_EQ(RowFrom(run.Dump("erased"), 1, 9), "") << text;
        // The second text went into the argument: Z = 2.
        EXPECT_EQ(Cells(run.Dump("calc"), 16, 12, 21), "   2 +  0.00000000000") << text;
    }
}

TEST(SeriesForm, Checks) {
    struct Case {
        int item;
        const char* z;
        const char* terms;
        const char* row9; // empty: the input passes
    };
    const std::string lnMessage = "       Argument for Ln must be > 0";
    const std::string trigMessage = "       Argument to large to evaluate";
    const std::string noTerms = std::string(53, ' ') + "No terms";
    const Case cases[] = {
        {Ln, "0", "1", "       Argument for Ln must be > 0"},
        {Ln, "-5", "0", "       Argument for Ln must be > 0                   No terms"},
        {Exp, "89.5", "3", "Argument for Exp causes overflow/underflow"},
        {Exp, "-90", "3", "Argument for Exp causes overflow/underflow"},
        {Sin, "100001", "3", "       Argument to large to evaluate"},
        {Cos, "-100001", "3", "       Argument to large to evaluate"},
        {Ln, "1", "0", "                                                     No terms"},
        {Cos, "2", "000", "                                                     No terms"},
        {Exp, "-89", "1", ""},
        {Exp, "89", "1", ""},
        {Sin, "100000", "1", ""},
        {Cos, "-100000", "1", ""},
        {Ln, "1E-30", "999", ""},
    };
    for (const Case& c : cases) {
        const auto run = Visit(Choose(c.item) + Input(c.z, c.terms) +
                               "wait 1000 screen checked <Space> screen again");
        const std::string checked = run.Dump("checked");
        ASSERT_NE(checked, "") << c.z;
        EXPECT_EQ(RowFrom(checked, 1, 9), c.row9) << c.z;
        if (std::string(c.row9).empty()) {
            EXPECT_EQ(RowFrom(checked, 1, 25), ActionKeys) << c.z;
            continue;
        }
        EXPECT_EQ(
            DumpAttr(checked, static_cast<int>(std::string(c.row9).find_first_not_of(' ')) + 1, 9),
            LightRed)
            << c.z;
        EXPECT_EQ(RowFrom(checked, 1, 25), "Press any key to continue...") << c.z;
        EXPECT_EQ(DumpAttr(checked, 1, 25), Yellow) << c.z;
        // The form again, with the messages gone and the texts as typed.
        const std::string again = run.Dump("again");
        EXPECT_EQ(RowFrom(again, 1, 9), "") << c.z;
        EXPECT_EQ(Cells(again, 54, 8, 3), (std::string(c.terms) + "  ").substr(0, 3)) << c.z;
        EXPECT_EQ(RowFrom(again, 1, 25), InputKeys) << c.z;
    }
}

TEST(SeriesForm, QuitQuestion) {
    // N keeps the edit in the same field: in the argument, then in the terms.
    auto run = Visit(Choose(Exp) + "<Esc> screen asked \"n\" \"7\" <Enter> <Esc> \"n\" \"4\" "
                                   "<Enter> screen passed <Alt-C> screen corrections");
    const std::string asked = run.Dump("asked");
    EXPECT_EQ(RowFrom(asked, 70, 25), "Quit (Y/N)");
    EXPECT_EQ(RowFrom(run.Dump("passed"), 1, 25), ActionKeys);
    const std::string corrections = run.Dump("corrections");
    EXPECT_EQ(Cells(corrections, 54, 8, 3), "4  ");
    EXPECT_EQ(RowFrom(corrections, 1, 25), InputKeys);

    // Y leaves for the series menu, on the function's item.
    run = Visit(Choose(Sin) + "\"3\" <Enter> <Esc> \"y\" screen menu");
    const std::string menu = run.Dump("menu");
    EXPECT_EQ(DumpAttr(menu, 38, 13), Highlight);
    EXPECT_EQ(RowFrom(menu, 1, 20), std::string(26, ' ') + "Sine of an angle in radians");
}

TEST(SeriesForm, ExplanationPageKeepsTheFormAndTheEditInItsField) {
    // The screen after the page is the one before it: the header, both fields as they were
    // (light grey until the editor has left a field, then its text in yellow) and the key line.
    struct Case {
        int item;
        const char* keys; // to the field where Alt-H is pressed
    };
    const Case cases[] = {
        {Ln, ""},                             // the argument on entry
        {Exp, "\"-2.25\" <Enter>"},           // the terms, the argument left
        {Sin, "\"0.5\" <Enter> \"12\" <Up>"}, // the argument again, the terms left
        {Cos, "\"1E40\" <Enter> wait 1500"},  // a refused argument, edited again
    };
    for (const Case& c : cases) {
        const auto run = Visit(Choose(c.item) + c.keys +
                               " screen before <Alt-H> screen page <Space> screen after");
        const std::string before = run.Dump("before");
        const std::string after = run.Dump("after");
        ASSERT_NE(after, "") << c.keys << run.stderrText;
        EXPECT_NE(Shown(run.Dump("page"), 1, 8), Shown(before, 1, 8)) << c.keys;
        EXPECT_EQ(Shown(after, 1, 25), Shown(before, 1, 25)) << c.item << " " << c.keys;
        EXPECT_EQ(RowFrom(after, 1, 25), InputKeys) << c.keys;
    }

    // The edit goes on in the field it was in: the Ln page over rows 1 to 19 with the key line
    // below, then a new argument typed.
    auto run = Visit(Choose(Ln) + "\"25\" <Enter> <Up> <Alt-H> screen page <Space> screen after "
                                  "\"3\" <Enter> \"2\" <Enter> screen passed <Alt-S> wait 500 "
                                  "screen calc");
    std::string page = run.Dump("page");
    EXPECT_EQ(Cells(page, 7, 3, 46), "The Ln function can be expressed as the series");
    EXPECT_EQ(RowFrom(page, 1, 25), InputKeys);
    const std::string after = run.Dump("after");
    EXPECT_EQ(Cells(after, 23, 3, 33), "N A T U R A L   L O G A R I T H M");
    EXPECT_EQ(RowFrom(after, 1, 8), "    Z [ 5          ]                        # Terms [1  ]");
    EXPECT_EQ(DumpAttr(after, 9, 8), Yellow); // both texts as the editor left them
    EXPECT_EQ(DumpAttr(after, 54, 8), Yellow);
    EXPECT_EQ(RowFrom(run.Dump("passed"), 1, 25), ActionKeys);
    EXPECT_EQ(Cells(run.Dump("calc"), 14, 12, 20), "0.30000001192 * 10^1"); // Z = 3

    // Sin: the shared page covers the whole screen.
    run = Visit(Choose(Sin) + "<Alt-H> screen page");
    page = run.Dump("page");
    EXPECT_EQ(Cells(page, 9, 3, 42), "The power series for Sine and Cosine are :");
    EXPECT_EQ(Cells(page, 28, 24, 23), "Press any key to return");
    EXPECT_EQ(RowFrom(page, 1, 25), "");
}

TEST(SeriesActions, ExplanationPageAndWhatIsRedrawn) {
    // After the page the screen is the passed form again: the header with the texts (Ln
    // redraws its header on every pass, with empty fields) and the action keys.
    for (int item : {Ln, Exp, Sin, Cos}) {
        const auto run =
            Visit(Choose(item) + Input("2", "3") + "screen before <Alt-H> <Space> screen after");
        const std::string after = run.Dump("after");
        ASSERT_NE(after, "") << item << run.stderrText;
        EXPECT_EQ(Shown(after, 1, 25), Shown(run.Dump("before"), 1, 25)) << item;
        EXPECT_EQ(RowFrom(after, 1, 8),
                  item == Ln ? "    Z [            ]                        # Terms [   ]"
                             : "    Z [2           ]                        # Terms [3  ]")
            << item;
        EXPECT_EQ(RowFrom(after, 1, 25), ActionKeys) << item;
    }
    auto run = Visit(Choose(Exp) + Input("2", "3") + "<Alt-H> screen page");
    EXPECT_EQ(Cells(run.Dump("page"), 8, 3, 20), "The Exp function can");

    // After a calculation the form and the calculation's table come back as they were.
    run = Visit(Calculation(Cos, "-0.75", "4") +
                "<Enter> screen before <Alt-H> <Space> screen after");
    const std::string after = run.Dump("after");
    const std::string before = run.Dump("before");
    EXPECT_EQ(Shown(after, 1, 24), Shown(before, 1, 24));
    EXPECT_NE(RowFrom(before, 1, 12), "");
    EXPECT_EQ(Cells(after, 34, 3, 11), "C O S I N E");
    EXPECT_EQ(Cells(after, 8, 8, 5), "-0.75");
    EXPECT_EQ(DumpAttr(after, 8, 8), Yellow);
    EXPECT_EQ(RowFrom(after, 1, 25), ActionKeys);
}

TEST(SeriesActions, TableFrameDuringACalculation) {
    const auto run = Visit(Choose(Exp) + Input("1", "3") + "<Alt-S> wait 500 screen running");
    const std::string running = run.Dump("running");
    EXPECT_EQ(
        DumpTextRow(running, 10), "┌" + [] {
            std::string line;
            for (int i = 0; i < 78; ++i) {
                line += "─";
            }
            return line;
        }() + "┐");
    EXPECT_EQ(DumpTextRow(running, 17).substr(0, 6), "├─");
    EXPECT_EQ(DumpTextRow(running, 17).substr(DumpTextRow(running, 17).size() - 6), "─┤");
    EXPECT_EQ(DumpTextRow(running, 24).substr(0, 6), "╘═");
    EXPECT_EQ(DumpTextRow(running, 11).substr(0, 3), "│");
    for (int col : {1, 40, 80}) {
        for (int row : {10, 17, 24}) {
            EXPECT_EQ(DumpAttr(running, col, row), Yellow) << col << " " << row;
        }
    }
    EXPECT_EQ(RowFrom(running, 1, 9), "");
    EXPECT_EQ(Inside(running, 3, 22).substr(0, 11), "Library's :");
    EXPECT_EQ(DumpAttr(running, 3, 22), LightMagenta);
    EXPECT_EQ(RowFrom(running, 1, 25), SpeedKeys);
    const int attrs[][2] = {{1, Yellow},   {5, Magenta}, {12, Yellow},
                            {23, Magenta}, {37, Yellow}, {56, Yellow}};
    for (const auto& [col, attr] : attrs) {
        EXPECT_EQ(DumpAttr(running, col, 25), attr) << col;
    }
    EXPECT_EQ(Inside(running, 3, 19).substr(0, 3), "  1");
}

TEST(SeriesActions, AltSTwiceAndCorrections) {
    // Exp keeps its calculation: the second one draws the same, and the form shows over it.
    auto run = Visit(Choose(Exp) + Input("1.7", "6") +
                     "<Alt-S> \"9\" wait 3000 screen first <Enter> screen kept <Alt-S> \"9\" "
                     "wait 3000 screen second <Enter> <Alt-C> screen form");
    const std::string first = run.Dump("first");
    EXPECT_EQ(Inside(first, 3, 19).substr(0, 3), "  6");
    EXPECT_EQ(Rows(first, 10, 24), Rows(run.Dump("second"), 10, 24));
    EXPECT_EQ(Rows(first, 10, 24), Rows(run.Dump("kept"), 10, 24));
    EXPECT_EQ(RowFrom(run.Dump("kept"), 1, 25), ActionKeys);
    const std::string form = run.Dump("form");
    EXPECT_EQ(Cells(form, 9, 8, 11), ".7         ");
    EXPECT_EQ(Cells(form, 54, 8, 3), "6  ");
    EXPECT_EQ(RowFrom(form, 1, 9), "");
    EXPECT_EQ(Rows(first, 10, 24), Rows(form, 10, 24));

    // Sin of -1 twice: the same negative result both times.
    run = Visit(Calculation(Sin, "-1", "6", "first") +
                "<Enter> <Alt-S> \"9\" wait 3000 screen second");
    EXPECT_EQ(Rows(run.Dump("first"), 10, 24), Rows(run.Dump("second"), 10, 24));
    EXPECT_EQ(Inside(run.Dump("second"), 20, 21).substr(0, 3), "-0.");

    // Ln wipes its calculation once the closing key is pressed.
    run = Visit(Calculation(Ln, "2", "3") + "<Enter> screen wiped");
    const std::string wiped = run.Dump("wiped");
    for (int row = 9; row <= 24; ++row) {
        EXPECT_EQ(RowFrom(wiped, 1, row), "") << row;
    }
    EXPECT_EQ(RowFrom(wiped, 1, 25), ActionKeys);
}

TEST(SeriesActions, LeavingAndChoosingAgainStartsFromOneAndOneTerm) {
    for (const char* leave : {"<Esc>", "<Alt-C> <Esc> \"y\""}) {
        const auto run = Visit(Choose(Exp) + Input("5", "7") + leave +
                               " screen menu <Enter> screen form <Enter> <Enter> <Alt-S> wait 500 "
                               "screen calc");
        EXPECT_EQ(DumpAttr(run.Dump("menu"), 38, 11), Highlight) << leave;
        const std::string form = run.Dump("form");
        EXPECT_EQ(Cells(form, 9, 8, 11), std::string(11, ' ')) << leave;
        EXPECT_EQ(Cells(form, 54, 8, 3), "1  ") << leave;
        const std::string calc = run.Dump("calc");
        EXPECT_EQ(Cells(calc, 16, 12, 21), "   1 +  0.00000000000") << leave;
        EXPECT_EQ(Inside(calc, 3, 19).substr(0, 3), "  1") << leave;
    }
}

TEST(SeriesActions, AbortAndStepMode) {
    // Esc during a timed pause stops after the term shown; no closing prompt.
    auto run = Visit(Choose(Exp) + Input("1", "50") + "<Alt-S> wait 2500 <Esc> screen aborted");
    std::string aborted = run.Dump("aborted");
    EXPECT_EQ(Inside(aborted, 3, 19).substr(0, 3), "  3");
    EXPECT_EQ(RowFrom(aborted, 1, 25), ActionKeys);

    // 0 switches to single steps from the next term on; Esc there asks, Y aborts.
    run = Visit(Choose(Exp) + Input("1", "50") +
                "<Alt-S> \"0\" wait 3000 screen step <Esc> screen ask \"y\" screen stopped");
    const std::string step = run.Dump("step");
    EXPECT_EQ(Inside(step, 3, 19).substr(0, 3), "  2");
    EXPECT_EQ(RowFrom(step, 37, 25), "Current Speed is : 0     Press a key...");
    EXPECT_EQ(RowFrom(run.Dump("ask"), 57, 25), std::string(12, ' ') + "Abort (Y/N)");
    EXPECT_EQ(RowFrom(run.Dump("stopped"), 1, 25), ActionKeys);

    // 999 terms at speed 9 run to the end without pauses.
    run = Visit(Calculation(Exp, "1", "999"));
    const std::string done = run.Dump("done");
    EXPECT_EQ(Inside(done, 3, 19).substr(0, 3), "999");
    EXPECT_EQ(Cells(done, 16, 17, 12), "X^998/(998!)");
    EXPECT_EQ(RowFrom(done, 1, 25), "Press any key to return...");
}

} // namespace
