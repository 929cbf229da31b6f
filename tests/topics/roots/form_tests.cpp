// The root-finding form through the real program: field errors, moving between fields, the
// check of the ends, quitting, help, and the action bar's plot.
#include <gtest/gtest.h>

#include <string>

#include "help/help.h"
#include "support/headless_run.h"

namespace {
using testing_support::CellsAt;
using testing_support::DumpAttr;
using testing_support::ItemAt;
using testing_support::RowFrom;
using testing_support::RunHeadless;
using testing_support::TextOf;

// Text-mode attribute bytes as a dump reports them: the low four bits are the foreground, here
// 0x0C on a black background.
constexpr int LightRed = 0x0C;
// The same light red with bit 7 set, the blink bit: 0x0C + 0x80 = 0x8C.
constexpr int BlinkingLightRed = 0x8C;
constexpr int Typing = 0x7F; // white on light grey: a character just typed into a field

// Keys from the main menu into the topic, through the four fields, to the check.
std::string Fill(const std::string& formula, const std::string& low, const std::string& high) {
    // The first Enter picks the topic in the main menu, the last one accepts the fourth field with
    // its default text. The texts go between quotes in the key script, so they must not contain a
    // double quote. The trailing space lets a caller append further keys directly.
    return "<Enter> \"" + formula + "\" <Enter> \"" + low + "\" <Enter> \"" + high +
           "\" <Enter> <Enter> wait 2000 ";
}

// The program's title in row 3 serves as the mark of the main menu; the form must not show it
// there, or the quit test could not tell the two apart.
bool IsMainMenu(const std::string& dump) {
    return RowFrom(dump, 1, 3).find("Calvantor") != std::string::npos;
}

// The cases leave a field by Enter, Down and Up, since a bad text must hold the cursor whichever
// key is used. The message is captured at once; the 1500 ms wait then outlasts it before "9" is
// typed.
TEST(RootFormFields, ErrorsKeepTheField) {
    struct Case {
        std::string keys; // from the main menu; the last key leaves the field
        int col, row;     // of the message
        std::string message;
        int fieldCol, fieldRow;
    };
    // A formula error appears in row 12, below its field, while a number's error stands at column
    // 25 on the field's own row. 1E50 is well formed but beyond the range of a float, and gets the
    // same message as a malformed number.
    const Case cases[] = {
        {"<Enter> <Enter>", 7, 12, "No Expression", 7, 11},
        {"<Enter> \"X^\" <Down>", 7, 12, "Unrecognizable Expression or Wrong Syntax", 7, 11},
        {"<Enter> \"((X)\" <Enter>", 7, 12, "Unmatched Parentheses", 7, 11},
        {"<Enter> \"X\" <Enter> \"1.2.3\" <Enter>", 25, 14, "Invalid Input", 9, 14},
        {"<Enter> \"X\" <Enter> \"1e\" <Up>", 25, 14, "Invalid Input", 9, 14},
        {"<Enter> \"X\" <Enter> <Enter> \"1E50\" <Enter>", 25, 16, "Invalid Input", 9, 16},
        {"<Enter> \"X\" <Enter> <Enter> <Enter> \"--1\" <Enter>", 25, 18, "Invalid Input", 12, 18},
    };
    for (const Case& c : cases) {
        const auto run =
            RunHeadless(c.keys + " screen message wait 1500 \"9\" wait 300 screen again");
        const std::string message = run.Dump("message");
        const std::string again = run.Dump("again");
        // This screen is the last one the script takes, so a non-empty dump shows that the keys
        // ran to their end and that the comparisons below have something to read.
        ASSERT_NE(again, "") << c.keys;
        EXPECT_EQ(RowFrom(message, c.col, c.row), c.message) << c.keys;
        EXPECT_EQ(DumpAttr(message, c.col, c.row), LightRed) << c.keys;
        // Gone after a second, and the next key is typed into the same field.
        EXPECT_EQ(RowFrom(again, c.col, c.row), "") << c.keys;
        EXPECT_EQ(CellsAt(again, c.fieldCol, c.fieldRow, 1), "9") << c.keys;
        // The colour tells a freshly typed "9" from text that was already in the field.
        EXPECT_EQ(DumpAttr(again, c.fieldCol, c.fieldRow), Typing) << c.keys;
    }
}

// A digit typed after the moves marks the field that has the cursor. The formula is filled in
// first because an empty one is an error that would hold the cursor there.
TEST(RootFormFields, ArrowsAndEnterMoveBetweenFields) {
    struct Case {
        std::string keys; // after entering the topic
        int col, row;     // where the next character goes
    };
    // The fields form a ring: Up from the formula reaches the fourth field at (12, 18), and Down
    // from there returns to the formula. Left and Right act as Up and Down. In the last case two
    // Enters reach X-High, Right goes on to the fourth field and Up comes back to X-High at (9,
    // 16).
    const Case cases[] = {
        {"\"X\" <Down>", 9, 14},
        {"\"X\" <Right>", 9, 14},
        {"\"X\" <Up>", 12, 18},
        {"\"X\" <Enter> <Left>", 7, 11},
        {"\"X\" <Enter> <Enter> <Enter> <Down>", 7, 11},
        {"\"X\" <Enter> <Enter> <Right> <Up>", 9, 16},
    };
    for (const Case& c : cases) {
        const auto run = RunHeadless("<Enter> " + c.keys + " wait 300 \"7\" wait 300 screen typed");
        const std::string typed = run.Dump("typed");
        ASSERT_NE(typed, "") << c.keys;
        EXPECT_EQ(CellsAt(typed, c.col, c.row, 1), "7") << c.keys;
        EXPECT_EQ(DumpAttr(typed, c.col, c.row), Typing) << c.keys;
    }
}

TEST(RootFormCheck, ShowsTheEndsAndOffersTheActions) {
    struct Case {
        std::string formula, low, high;
        // Expected texts from column 25 in rows 14 and 16, and from column 1 in row 20; an empty
        // string means that nothing may be shown there.
        std::string row14, row16, row20;
        int attr14, attr20;
        bool valid; // the action bar, rather than a key wait
        bool canSolve;
    };
    // Finding a root needs ends in order, values of opposite sign and neither end a root already.
    // X on 5..-1 has opposite signs but is refused for its order, and equal ends are refused too.
    // In the last case 88.9 exceeds the logarithm of the largest float, about 88.72, so EXP is
    // infinite and infinity minus infinity is not a number; at -1 the bracket is 1 and F is -1.
    const Case cases[] = {
        {"X^2-4", "0", "5", "F(X-Low)  = -4.000E+0000", "F(X-High) =  2.100E+0001", "", LightRed, 0,
         true, true},
        {"X^2-4", "2", "5", "X-Low is a root", "F(X-High) =  2.100E+0001", "", BlinkingLightRed, 0,
         true, false},
        {"X^2-4", "-2", "2", "X-Low is a root", "X-High is a root", "", BlinkingLightRed, 0, true,
         false},
        {"X^2+1", "0", "5", "F(X-Low)  =  1.000E+0000", "F(X-High) =  2.600E+0001",
         "F(X-Low) and F(X-High) have the same sign.", LightRed, LightRed, true, false},
        {"X^2-4", "1", "1", "F(X-Low)  = -3.000E+0000", "F(X-High) = -3.000E+0000",
         "X-Low >= X-High", LightRed, BlinkingLightRed, false, false},
        {"X", "5", "-1", "F(X-Low)  =  5.000E+0000", "F(X-High) = -1.000E+0000", "X-Low >= X-High",
         LightRed, BlinkingLightRed, false, false},
        {"LN(X)", "0", "5", "Argument for Ln or Log <= 0", "F(X-High) =  1.609E+0000", "",
         BlinkingLightRed, 0, false, false},
        // A value that is not a number has no sign: the ends bracket no root.
        {"X*(EXP(X)-EXP(X)+1)", "-1", "88.9", "F(X-Low)  = -1.000E+0000",
         "F(X-High) =          NAN", "F(X-Low) or F(X-High) is not a number.", LightRed, LightRed,
         true, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.formula + " on " + c.low + ".." + c.high;
        // Alt-R is pressed in all cases, but its screen is examined only where a plot is offered
        // and a root search is not.
        const auto run = RunHeadless(Fill(c.formula, c.low, c.high) +
                                     "screen checked <Alt-R> wait 300 screen alt-r");
        const std::string dump = run.Dump("checked");
        ASSERT_NE(dump, "") << what;
        EXPECT_EQ(RowFrom(dump, 25, 14), c.row14) << what;
        EXPECT_EQ(DumpAttr(dump, 25, 14), c.attr14) << what;
        EXPECT_EQ(RowFrom(dump, 25, 16), c.row16) << what;
        EXPECT_EQ(RowFrom(dump, 1, 20), c.row20) << what;
        // With no message in row 20 there is no colour to compare, so attr20 is not read.
        if (!c.row20.empty()) {
            EXPECT_EQ(DumpAttr(dump, 1, 20), c.attr20) << what;
        }
        // The expected bar grows in the order in which the actions stand on the screen.
        std::string bar = "Esc Exit  Alt-H Help  Alt-C Corrections";
        if (c.valid) {
            bar += "  Alt-P Plot";
        }
        if (c.canSolve) {
            bar += "  Alt-R Find Root";
        }
        // A failed check replaces the whole bar with a prompt starting at column 52; the 51
        // leading spaces also prove that no action is left to its left.
        if (!c.valid) {
            bar = std::string(51, ' ') + "Press any key to continue...";
        }
        EXPECT_EQ(RowFrom(dump, 1, 25), bar) << what;
        if (c.valid && !c.canSolve) {
            EXPECT_EQ(RowFrom(run.Dump("alt-r"), 1, 25), bar) << what << ": Alt-R is not offered";
        }
    }
}

// The ends 3 and 1 are in the wrong order, so the check fails. Space must then clear both values
// and the message without touching the typed texts.
TEST(RootFormCheck, AfterAFailedCheckAKeyStartsOverAtTheFormula) {
    const auto run =
        RunHeadless(Fill("X^2-4", "3", "1") +
                    "screen failed <Space> wait 300 screen over \"9\" wait 300 screen typed");
    const std::string over = run.Dump("over");
    const std::string typed = run.Dump("typed");
    ASSERT_NE(typed, "");
    EXPECT_EQ(RowFrom(run.Dump("failed"), 1, 20), "X-Low >= X-High");
    EXPECT_EQ(RowFrom(over, 25, 14), "");
    EXPECT_EQ(RowFrom(over, 25, 16), "");
    EXPECT_EQ(RowFrom(over, 1, 20), "");
    // These 21 characters are enough to show that the key prompt has gone, but they begin the
    // action bar as well; the typed "9" below is what proves that a field is being edited.
    EXPECT_EQ(RowFrom(over, 1, 25).substr(0, 21), "Esc Exit  Alt-H Help ");
    // The texts stay as typed; the edit starts in the formula field.
    EXPECT_EQ(CellsAt(over, 9, 14, 2), "3 ");
    // The first character typed replaces the old formula, so "9" lands in the field's first cell.
    EXPECT_EQ(CellsAt(typed, 7, 11, 1), "9");
    EXPECT_EQ(DumpAttr(typed, 7, 11), Typing);
}

// The question has a different place in each state: the right end of row 25 while a field is
// edited, row 24 above the action bar. One run declines first and then accepts with a second Esc,
// which also shows that declining leaves Esc working.
TEST(RootFormQuit, EscAsksInAFieldAndInTheActionBar) {
    struct Case {
        std::string keys;
        int col, row; // of the question
    };
    const std::string filled = Fill("X^2-4", "0", "5");
    const Case cases[] = {
        {"<Enter> \"X\" <Enter> <Esc>", 65, 25},
        {filled + "<Esc>", 1, 24},
    };
    for (const Case& c : cases) {
        const auto no = RunHeadless(
            c.keys + " screen ask \"n\" wait 300 screen declined <Esc> \"Y\" screen left");
        ASSERT_NE(no.Dump("left"), "") << c.keys;
        EXPECT_EQ(RowFrom(no.Dump("ask"), c.col, c.row), "Quit (Y/N)") << c.keys;
        EXPECT_EQ(RowFrom(no.Dump("declined"), c.col, c.row), "") << c.keys;
        EXPECT_FALSE(IsMainMenu(no.Dump("declined"))) << c.keys;
        EXPECT_TRUE(IsMainMenu(no.Dump("left"))) << c.keys;
    }
    // After "n" in a field the same field is edited again.
    const auto field = RunHeadless("<Enter> \"X\" <Enter> <Esc> \"n\" \"7\" wait 300 screen typed");
    EXPECT_EQ(CellsAt(field.Dump("typed"), 9, 14, 2),
              "7 "); // the X-Low field again, its "0" typed over
    // After "n" in the action bar its keys still work.
    const auto bar = RunHeadless(filled + "<Esc> \"x\" <Alt-P> wait 300 screen plot");
    EXPECT_TRUE(testing_support::IsGraphicsDump(bar.Dump("plot")));
}

// Help must give back the state it was called from: in a field the edit resumes, in the action bar
// the checked form returns with its actions.
TEST(RootFormHelp, FromAFieldAndFromTheActionBar) {
    std::string downs;
    for (int i = 0; i < 30; ++i) {
        downs += "<Down> ";
    }
    // Alt-H cancels the edit of X-Low: its text stays "0".
    const auto field =
        RunHeadless("<Enter> \"X-1\" <Enter> <Enter> \"4\" <Up> \"3\" <Alt-H> screen help " +
                    downs + "screen bottom <Esc> screen back \"7\" wait 300 screen typed");
    ASSERT_NE(field.Dump("typed"), "");
    EXPECT_EQ(RowFrom(field.Dump("help"), 35, 1).substr(0, 9), "ROOT HELP");
    const std::string bottom = field.Dump("bottom");
    for (int row = 2; row <= 24; ++row) {
        std::string line(help::HelpLine(help::RootHelp, 25 + row));
        // The screen cells include the blanks after the text, so the line is padded to the full
        // width before comparing.
        line.resize(help::HelpWidth, ' ');
        EXPECT_EQ(CellsAt(bottom, 5, row, help::HelpWidth), line) << "row " << row;
    }
    const std::string back = field.Dump("back");
    EXPECT_EQ(CellsAt(back, 7, 11, 4), "X-1 ");
    EXPECT_EQ(DumpAttr(back, 7, 11), 0x70);
    EXPECT_EQ(CellsAt(back, 9, 16, 2), "4 ");
    EXPECT_EQ(DumpAttr(back, 9, 16), 0x70);
    // The escapes are question marks, written in hexadecimal so that a run of them cannot be read
    // as a trigraph.
    EXPECT_EQ(RowFrom(back, 1, 25),
              "Esc Exit  Alt-H Help  \x3f\x3f\x3f Enter  \x3f\x3f\x3f\x3f Next Field");
    EXPECT_EQ(CellsAt(field.Dump("typed"), 9, 14, 2),
              "7 "); // the X-Low field again, its "0" typed over

    const auto bar = RunHeadless(Fill("X^2-4", "0", "5") + "<Alt-H> <Esc> screen back");
    const std::string barBack = bar.Dump("back");
    ASSERT_NE(barBack, "");
    EXPECT_EQ(CellsAt(barBack, 7, 11, 5), "X^2-4");
    // Fields of a checked form are yellow on blue (0x1E), unlike the 0x70 of a form still being
    // filled in, so the colour shows that help did not drop the form back to editing.
    EXPECT_EQ(DumpAttr(barBack, 7, 11), 0x1E);
    EXPECT_EQ(DumpAttr(barBack, 9, 16), 0x1E);
    EXPECT_EQ(RowFrom(barBack, 1, 25),
              "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-P Plot  Alt-R Find Root");
}

TEST(RootFormPlot, DrawsAndReturnsToTheForm) {
    struct Case {
        std::string formula, low, high;
        // Only the beginning of a label is compared, which leaves out the exponent of the very
        // large values.
        std::string topLabel, secondLabel; // how the y labels at the top and one division
                                           // lower begin
    };
    // The y range has five divisions, so the second label is the maximum less a fifth of the span.
    // X^2+1 runs from 1 to 26: 26 - 25/5 = 21. The flat line becomes 1.5 to 4.5: 4.5 - 3/5 = 3.90.
    // For EXP the minimum of 1 is negligible, and 1.651 * 4/5 = 1.321.
    const Case cases[] = {
        {"X^2+1", "0", "5", "26.00", "21.00"},
        {"0*X+3", "0", "1", "4.50", "3.90"},       // a flat line at 3 is widened by 1.5 each way
        {"EXP(X)", "0", "88", " 1.651", " 1.321"}, // e^88 at the accumulated last abscissa
    };
    for (const Case& c : cases) {
        const std::string what = c.formula + " on " + c.low + ".." + c.high;
        const auto run = RunHeadless(Fill(c.formula, c.low, c.high) +
                                     "<Alt-P> wait 300 screen plot <Enter> wait 300 screen back");
        const std::string plot = run.Dump("plot");
        ASSERT_NE(run.Dump("back"), "") << what;
        EXPECT_TRUE(testing_support::IsGraphicsDump(plot)) << what;
        EXPECT_EQ(TextOf(ItemAt(plot, 448, 171)), "Plotting") << what;
        EXPECT_EQ(TextOf(ItemAt(plot, 448, 209)), c.formula) << what;
        EXPECT_EQ(TextOf(ItemAt(plot, 346, 3)).substr(0, c.topLabel.size()), c.topLabel)
            << what << "\n"
            << plot;
        EXPECT_EQ(TextOf(ItemAt(plot, 346, 79)).substr(0, c.secondLabel.size()), c.secondLabel)
            << what << "\n"
            << plot;
        EXPECT_EQ(TextOf(ItemAt(plot, 224, 368)), "Press Enter key to return...") << what;
        const std::string back = run.Dump("back");
        EXPECT_EQ(CellsAt(back, 7, 11, static_cast<int>(c.formula.size())), c.formula) << what;
        // The formula's colour after a plot is white on green, different from the 0x1E seen after
        // the check alone.
        EXPECT_EQ(DumpAttr(back, 7, 11), 0x2F) << what;
        // "Alt-P Plot" follows 41 characters of other entries, so finding it at column 42 shows
        // that the action bar is back in its usual layout.
        EXPECT_EQ(RowFrom(back, 42, 25).substr(0, 10), "Alt-P Plot") << what;
    }
}

// Alt-C reopens the form at the formula; the three Enters after the new one keep the other fields.
// At X = 5 the old formula gives 21 and the new one 25, so a top label of 21.00 in the second plot
// would betray stale samples under the new title.
TEST(RootFormPlot, SamplesAgainAfterANewCheck) {
    // Alt-C and a new formula: the next plot is of the new formula, not the old samples.
    const auto run =
        RunHeadless(Fill("X^2-4", "0", "5") +
                    "<Alt-P> wait 300 screen first <Enter> <Alt-C> \"X^2\" <Enter> "
                    "<Enter> <Enter> <Enter> wait 2000 <Alt-P> wait 300 screen second");
    ASSERT_NE(run.Dump("second"), "");
    EXPECT_EQ(TextOf(ItemAt(run.Dump("first"), 346, 3)), "21.00");
    EXPECT_EQ(TextOf(ItemAt(run.Dump("second"), 346, 3)), "25.00");
    EXPECT_EQ(TextOf(ItemAt(run.Dump("second"), 448, 209)), "X^2");
}

// Both ends pass the check, since F(0) = 1/-1 and F(3) = 1/2, but TRUNC(X-1) is 0 for X between 0
// and 2. Sampling thus fails at the first point past X-Low, 0.008876. The first Enter dismisses
// the message and leaves the return prompt.
TEST(RootFormPlot, ASamplingFailurePlotsNothing) {
    const auto run = RunHeadless(Fill("1/TRUNC(X-1)", "0", "3") +
                                 "<Alt-P> wait 300 screen failed <Enter> wait 300 screen after");
    const std::string failed = run.Dump("failed");
    const std::string after = run.Dump("after");
    ASSERT_NE(after, "");
    EXPECT_EQ(TextOf(testing_support::FindItem(failed, "Attempt to Divide")),
              "Attempt to Divide by Zero at X = 8.876E-0003")
        << failed;
    EXPECT_EQ(TextOf(ItemAt(after, 224, 368)), "Press Enter key to return...");
    // This is the spot where a successful plot writes "Plotting".
    EXPECT_FALSE(ItemAt(after, 448, 171)) << "no title";
    EXPECT_FALSE(testing_support::FindItem(after, "5.00")) << "no tick labels";
}

} // namespace
