// The integration form through the real program: its layout, the fields' conversions and
// moves, the check's messages, and the action bar with its quit question, corrections, help,
// plot and method menu.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"
#include "topics/integration/scenario.h"

namespace {
using integration_tests::FillForm;
using integration_tests::Typed;
using testing_support::CellsAt;
using testing_support::DumpAttr;
using testing_support::DumpCellRow;
using testing_support::GraphicsItem;
using testing_support::ItemAt;
using testing_support::RowFrom;
using testing_support::RunHeadless;

// Text-mode attribute bytes: the low four bits are the foreground colour, the next three the
// background, and the top bit makes the cell blink.
constexpr int Yellow = 0x0E;
constexpr int Magenta = 0x05;
constexpr int LightMagenta = 0x0D;
constexpr int White = 0x0F;
// LightRed with the blink bit: 0x0C + 0x80. The check uses it for faults and plain LightRed for
// values and notices.
constexpr int BlinkingLightRed = 0x8C;
constexpr int LightRed = 0x0C;
constexpr int BlackOnGrey = 0x70;
constexpr int WhiteOnGreen = 0x2F;
constexpr int WhiteOnGrey = 0x7F;
constexpr int Green = 0x02;
// Light red (0x0C) on blue (0x10), the chosen entry of the method menu.
constexpr int Highlight = 0x1C;

// Runs keys, lets a second pass (the beeps of the check, the flash of a typed key), and returns
// the screen then.
std::string ScreenAfter(const std::string& keys, const std::string& name = "shot") {
    // Keys are separated by blanks, so the wait is joined on with one of its own.
    const auto run = RunHeadless(keys + " wait 1000 screen " + name);
    EXPECT_EQ(run.status, 0) << keys;
    const std::string dump = run.Dump(name);
    // An empty dump is reported with the keys that led to it, before the callers' cell checks fail
    // in less obvious ways.
    EXPECT_NE(dump, "") << keys;
    return dump;
}

// Opens the form from the main menu and leaves the cursor in the formula field. FillForm brings
// its own way into the form, so the two are not combined.
const std::string Enter = "<Down> <Enter> ";
// Limits and count that pass the check, so keys added to this string go to the action bar.
const std::string Accepted = FillForm("X*X", "0", "1", "4");

TEST(IntegrationForm, LayoutOnEntry) {
    const std::string dump = ScreenAfter(Enter);
    EXPECT_TRUE(testing_support::IsTextDump(dump));
    EXPECT_EQ(DumpAttr(dump, 1, 1), 0x0A);
    // The coloured area ends in column 79; column 80 keeps attribute 0.
    EXPECT_EQ(DumpAttr(dump, 79, 7), 0x0A);
    EXPECT_EQ(DumpAttr(dump, 80, 7), 0x00);
    const std::string title = "N U M E R I C A L    I N T E G R A T I O N";
    // find counts from 0 and the screen from 1. The title has 42 characters, so the expected index
    // is (80 - 42) / 2 - 1 = 18, which is column 19.
    EXPECT_EQ(DumpCellRow(dump, 4).find(title), (80 - title.size()) / 2 - 1);
    EXPECT_EQ(DumpAttr(dump, 20, 4), White);
    struct Label {
        int row;
        const char* label;
        int bracketCol;
        const char* brackets;
        const char* initial;
    };
    // The formula's closing bracket is 61 columns away from the opening one, so its row lists only
    // "[" and the other end is checked after the loop.
    const Label labels[] = {
        {11, "F(x)", 6, "[", ""},
        {14, "Lower Limit", 13, "[0           ]", "0           "},
        {16, "Upper Limit", 13, "[0           ]", "0           "},
        {18, "# Intervals", 13, "[0  ]", "0  "},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(CellsAt(dump, 1, l.row, static_cast<int>(std::string(l.label).size())), l.label);
        EXPECT_EQ(DumpAttr(dump, 1, l.row), LightMagenta) << l.label;
        EXPECT_EQ(
            CellsAt(dump, l.bracketCol, l.row, static_cast<int>(std::string(l.brackets).size())),
            l.brackets);
        EXPECT_EQ(DumpAttr(dump, l.bracketCol, l.row), White) << l.label;
        // The initial texts: white on green (background 10 keeps three bits). The first cell
        // of the formula is already the editor's.
        EXPECT_EQ(DumpAttr(dump, l.bracketCol + 2, l.row), WhiteOnGreen) << l.label;
    }
    // The formula field holds columns 7 to 66, between the brackets in columns 6 and 67.
    EXPECT_EQ(CellsAt(dump, 67, 11, 1), "]");
    EXPECT_EQ(DumpAttr(dump, 66, 11), WhiteOnGreen); // 60 blanks of the formula
    EXPECT_EQ(DumpAttr(dump, 67, 11), White);
    EXPECT_EQ(RowFrom(dump, 1, 25), "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field");
    // Key names are yellow and their descriptions magenta: column 1 is in "Esc", column 5 in
    // "Exit" and column 39 in "Next".
    EXPECT_EQ(DumpAttr(dump, 1, 25), Yellow);
    EXPECT_EQ(DumpAttr(dump, 5, 25), Magenta);
    EXPECT_EQ(DumpAttr(dump, 39, 25), Magenta);
}

TEST(IntegrationForm, FieldConversionErrorsKeepTheField) {
    struct Case {
        const char* keys; // typed into the field after reaching it
        int messageCol;
        int messageRow;
        const char* message;
        int retypedCol; // where a key typed next shows: the same field
        int retypedRow;
    };
    // A message appears below the formula, or to the right of a numeric field in the field's own
    // row. The cases leave the field with <Enter>, <Down> and <Up>, since each of these keys
    // converts the text first and must not move on when that fails. "1E50" is a well-formed number
    // but is refused as well.
    const Case cases[] = {
        {"<Enter>", 7, 12, "No Expression", 7, 11},
        {"\"(X\" <Enter>", 7, 12, "Unmatched Parentheses", 7, 11},
        {"\"X\" <Enter> \"+\" <Enter>", 30, 14, "Invalid Input", 14, 14},
        {"\"X\" <Enter> \"1E50\" <Down>", 30, 14, "Invalid Input", 14, 14},
        {"\"X\" <Enter> <Enter> \"1e\" <Up>", 30, 16, "Invalid Input", 14, 16},
        {"\"X\" <Enter> <Enter> \"-.\" <Enter>", 30, 16, "Invalid Input", 14, 16},
    };
    for (const Case& c : cases) {
        // The first screen is taken at once, while the message stands. After the second has
        // passed, "7" is typed to show which field has the cursor, and 150 ms let the flash of the
        // typed key end.
        const auto run =
            RunHeadless(Enter + c.keys + " screen message wait 1000 \"7\" wait 150 screen next");
        const std::string message = run.Dump("message");
        const std::string text(c.message);
        EXPECT_EQ(CellsAt(message, c.messageCol, c.messageRow, static_cast<int>(text.size())), text)
            << c.keys;
        EXPECT_EQ(DumpAttr(message, c.messageCol, c.messageRow), LightRed) << c.keys;
        const std::string next = run.Dump("next");
        // Comparing with as many blanks as the message had characters shows that it was erased
        // completely.
        EXPECT_EQ(CellsAt(next, c.messageCol, c.messageRow, static_cast<int>(text.size())),
                  std::string(text.size(), ' '))
            << c.keys << ": the message stays one second";
        EXPECT_EQ(CellsAt(next, c.retypedCol, c.retypedRow, 1), "7") << c.keys;
        EXPECT_EQ(DumpAttr(next, c.retypedCol, c.retypedRow), WhiteOnGrey) << c.keys;
    }
}

TEST(IntegrationForm, KeysThatLeaveAFieldPickTheNext) {
    struct Case {
        const char* keys;
        int col;
        int row;
    };
    // The fields form a ring whose first cells are (7,11), (14,14), (14,16) and (14,18). A "9"
    // typed at the end shows where the cursor went. With <Enter> <Enter> <Up> <Up>, for example,
    // it goes from field 1 to 2, 3, 2 and back to 1.
    const Case cases[] = {
        {"\"X\" <Down>", 14, 14},
        {"\"X\" <Right>", 14, 14},
        {"\"X\" <Up>", 14, 18}, // from the first to the last
        {"\"X\" <Left>", 14, 18},
        {"\"X\" <Enter> <Left>", 7, 11},
        {"\"X\" <Enter> \"5\" <Right>", 14, 16},
        {"\"X\" <Enter> <Enter> <Enter> <Down>", 7, 11}, // from the last to the first
        {"\"X\" <Enter> <Enter> <Up> <Up>", 7, 11},
        {"\"X\" <F1> <Tab> <Enter>", 14, 14}, // other keys are not exits
    };
    for (const Case& c : cases) {
        const std::string dump = ScreenAfter(Enter + c.keys + " \"9\"");
        EXPECT_EQ(CellsAt(dump, c.col, c.row, 1), "9") << c.keys;
        EXPECT_EQ(DumpAttr(dump, c.col, c.row), WhiteOnGrey) << c.keys;
    }
}

TEST(IntegrationForm, CheckMessages) {
    // The three rows are the full texts expected from their start column on: the results for the
    // lower and upper limit, then the message on the limits or the count. An empty string means
    // that nothing may stand there.
    struct Case {
        const char* formula;
        const char* lower;
        const char* upper;
        const char* intervals;
        const char* row14;
        const char* row16;
        const char* row20;
        bool passes;
    };
    // Each limit is evaluated on its own: for 1/X from 0 to 1 the lower one fails and the upper
    // one still shows its value. An evaluation error alone fails the check and leaves row 20
    // empty.
    const Case cases[] = {
        {"X*X", "0", "1", "4", "F(Lower Limit) =  0.000E+0000", "F(Upper Limit) =  1.000E+0000", "",
         true},
        // A lower limit above the upper one passes.
        {"X*X", "2", "1", "4", "F(Lower Limit) =  4.000E+0000", "F(Upper Limit) =  1.000E+0000", "",
         true},
        {"X*X", "1", "1", "4", "F(Lower Limit) =  1.000E+0000", "F(Upper Limit) =  1.000E+0000",
         "Lower Limit = Upper Limit", false},
        {"X*X", "-1", "3", "0", "F(Lower Limit) =  1.000E+0000", "F(Upper Limit) =  9.000E+0000",
         "No Intervals", false},
        // Both: the second message is written over the first.
        {"X", "2", "2", "000", "F(Lower Limit) =  2.000E+0000", "F(Upper Limit) =  2.000E+0000",
         "Lower Limit = Upper Limit", false},
        {"1/X", "0", "1", "4", "Attempt to Divide by Zero", "F(Upper Limit) =  1.000E+0000", "",
         false},
        {"LN(X)", "-1", "0", "2", "Argument for Ln or Log <= 0", "Argument for Ln or Log <= 0", "",
         false},
    };
    for (const Case& c : cases) {
        const std::string dump = ScreenAfter(FillForm(c.formula, c.lower, c.upper, c.intervals));
        const std::string what = std::string(c.formula) + " " + c.lower + ".." + c.upper;
        EXPECT_EQ(RowFrom(dump, 30, 14), c.row14) << what;
        EXPECT_EQ(RowFrom(dump, 30, 16), c.row16) << what;
        EXPECT_EQ(RowFrom(dump, 1, 20), c.row20) << what;
        // rfind with position 0 can match only at the start, so this asks whether the text begins
        // with "F(", as a value does and an error message does not.
        const bool evaluated14 = std::string(c.row14).rfind("F(", 0) == 0;
        const bool evaluated16 = std::string(c.row16).rfind("F(", 0) == 0;
        // A value is shown in steady light red, an error message blinks.
        EXPECT_EQ(DumpAttr(dump, 30, 14), evaluated14 ? LightRed : BlinkingLightRed) << what;
        EXPECT_EQ(DumpAttr(dump, 30, 16), evaluated16 ? LightRed : BlinkingLightRed) << what;
        // With no message expected, the cell has no colour worth checking.
        if (c.row20[0] != '\0') {
            EXPECT_EQ(DumpAttr(dump, 1, 20), BlinkingLightRed) << what;
        }
        // Only a passed check leads to the action bar; otherwise the form waits for a key before
        // it starts over.
        if (c.passes) {
            EXPECT_EQ(RowFrom(dump, 1, 25),
                      "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-P Plot  Alt-I Integrate")
                << what;
        } else {
            // The prompt ends in column 79: column 80 of the bottom row would scroll the form.
            EXPECT_EQ(DumpCellRow(dump, 25), std::string(51, ' ') + "Press any key to continue... ")
                << what;
            // The 51 blanks put the first letter of the prompt in column 52.
            EXPECT_EQ(DumpAttr(dump, 52, 25), Yellow) << what;
            EXPECT_EQ(CellsAt(dump, 1, 11, 4), "F(x)") << what << ": the form did not move";
        }
    }
}

TEST(IntegrationForm, FailedCheckStartsOverAtTheFormulaWithTheTextsKept) {
    // <Space> answers the prompt after the failed check. The second pass accepts the formula and
    // the lower limit 1 unchanged, replaces the upper limit by 2 and accepts the count 3. This
    // works only if the texts were kept.
    const auto run = RunHeadless(FillForm("X*X", "1", "1", "3") +
                                 "wait 1000 screen failed <Space> screen again " +
                                 "<Enter> <Enter> \"2\" <Enter> <Enter> wait 1000 screen passed");
    const std::string again = run.Dump("again");
    EXPECT_EQ(RowFrom(again, 1, 20), "") << "messages cleared";
    EXPECT_EQ(RowFrom(again, 30, 14), "");
    EXPECT_EQ(RowFrom(again, 1, 25), "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field");
    // Field 1 is being edited (its first cell cleared by the editor); the others keep their texts.
    EXPECT_EQ(CellsAt(again, 7, 11, 3), " *X");
    EXPECT_EQ(CellsAt(again, 14, 14, 1), "1");
    EXPECT_EQ(CellsAt(again, 14, 18, 1), "3");
    const std::string passed = run.Dump("passed");
    // 2 squared: the new upper limit was used with the formula from the first pass.
    EXPECT_EQ(RowFrom(passed, 30, 16), "F(Upper Limit) =  4.000E+0000");
    // The count 3 was never typed again and still brings the notice for an odd number of
    // intervals. It is in plain light red, as it does not stop the form from passing.
    EXPECT_EQ(RowFrom(passed, 1, 20), "One extra interval will be added for Simpson's Rule");
    EXPECT_EQ(DumpAttr(passed, 1, 20), LightRed);
}

TEST(IntegrationForm, EscInAFieldAsksToQuit) {
    // "1" is typed and then given up with <Esc>, so the field must show its old "0" again. After
    // "n" the cursor is still in the lower limit, where "5" lands; "y" to the second question
    // leaves the form.
    const auto run = RunHeadless(
        Enter + "\"X\" <Enter> \"1\" <Esc> screen asked \"n\" \"5\" wait 150 screen stayed " +
        "<Esc> \"y\" screen left");
    const std::string asked = run.Dump("asked");
    // Inside a field the question stands at the right end of the bottom row; the action bar asks
    // it at the left of row 24.
    EXPECT_EQ(RowFrom(asked, 68, 25), "Quit (Y/N)");
    EXPECT_EQ(DumpAttr(asked, 68, 25), White);
    // Esc keeps the old text of the field.
    EXPECT_EQ(CellsAt(asked, 14, 14, 2), "0 ");
    const std::string stayed = run.Dump("stayed");
    EXPECT_EQ(RowFrom(stayed, 68, 25), "");
    EXPECT_EQ(CellsAt(stayed, 14, 14, 1), "5");
    EXPECT_EQ(DumpAttr(stayed, 14, 14), WhiteOnGrey);
    const std::string left = run.Dump("left");
    EXPECT_NE(DumpCellRow(left, 3).find("Calvantor"), std::string::npos) << "back in the main menu";
}

TEST(IntegrationForm, HelpInAFieldComesBackToTheSameField) {
    // Two <Enter> keys lead to the upper limit, where help is opened. The "7" typed after the
    // return must appear in that field and not in the formula.
    const auto run =
        RunHeadless(Enter + "\"X*X\" <Enter> <Enter> <Alt-H> screen help <Esc> screen back " +
                    "\"7\" wait 150 screen typed");
    EXPECT_NE(DumpCellRow(run.Dump("help"), 1).find("INTEGRATION HELP"), std::string::npos);
    const std::string back = run.Dump("back");
    EXPECT_EQ(CellsAt(back, 1, 14, 11), "Lower Limit");
    // Redrawn texts: black on light grey, as typed (not padded).
    EXPECT_EQ(CellsAt(back, 7, 11, 4), "X*X ");
    EXPECT_EQ(DumpAttr(back, 7, 11), BlackOnGrey);
    // X*X fills columns 7 to 9 and the redraw colours only these, so column 10 has attribute 0. On
    // entry the whole field was green.
    EXPECT_EQ(DumpAttr(back, 10, 11), 0x00);
    EXPECT_EQ(DumpAttr(back, 14, 14), BlackOnGrey);
    EXPECT_EQ(DumpAttr(back, 14, 18), BlackOnGrey);
    // The count was never visited, yet the redraw shows 1 where the form first showed 0: the value
    // an untouched field counts for, not its initial text.
    EXPECT_EQ(CellsAt(back, 14, 18, 1), "1");
    EXPECT_EQ(RowFrom(back, 1, 25), "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field");
    EXPECT_EQ(CellsAt(run.Dump("typed"), 14, 16, 1), "7");
}

TEST(IntegrationActions, QuitQuestionInTheActionBar) {
    // "x" has no meaning in the action bar and must be passed over without an effect. The question
    // takes capital and small letters: "n" stays and "Y" leaves.
    const auto run = RunHeadless(Accepted + "\"x\" <Esc> screen asked \"n\" screen stayed " +
                                 "<Esc> screen again \"Y\" screen left");
    const std::string asked = run.Dump("asked");
    EXPECT_EQ(RowFrom(asked, 1, 24), "Quit (Y/N)");
    EXPECT_EQ(DumpAttr(asked, 1, 24), Green);
    const std::string stayed = run.Dump("stayed");
    EXPECT_EQ(RowFrom(stayed, 1, 24), "");
    // Refusing to quit leaves the bar in place, with its commands still open.
    EXPECT_EQ(RowFrom(stayed, 1, 25),
              "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-P Plot  Alt-I Integrate");
    // Asked again after a refusal: still readable.
    EXPECT_EQ(DumpAttr(run.Dump("again"), 1, 24), Green);
    EXPECT_NE(DumpCellRow(run.Dump("left"), 3).find("Calvantor"), std::string::npos);
}

TEST(IntegrationActions, CorrectionsStartAFormPassAtTheFormula) {
    // The count 3 brings the odd-count notice, so there is a text in row 20 for <Alt-C> to clear,
    // besides the two values at the limits.
    const auto run = RunHeadless(FillForm("X*X", "0", "1", "3") +
                                 "<Alt-C> screen form \"+1\" wait 150 screen typed");
    const std::string form = run.Dump("form");
    EXPECT_EQ(RowFrom(form, 30, 14), "");
    EXPECT_EQ(RowFrom(form, 30, 16), "");
    EXPECT_EQ(RowFrom(form, 1, 20), "");
    EXPECT_EQ(RowFrom(form, 1, 25), "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field");
    // The limits keep their texts; only the messages are gone.
    EXPECT_EQ(CellsAt(form, 14, 16, 1), "1");
    const std::string typed = run.Dump("typed");
    EXPECT_EQ(CellsAt(typed, 7, 11, 2), "+1"); // typing over the old formula
    EXPECT_EQ(DumpAttr(typed, 7, 11), WhiteOnGrey);
}

TEST(IntegrationActions, HelpRedrawsTheFormWithTheNoticeAndTheBar) {
    // The odd count 5 makes the check show its notice. Coming back from help has to restore it
    // together with the form and the bar, without a new pass through the fields.
    const auto run =
        RunHeadless(FillForm("X*X", "0", "1", "5") + "<Alt-H> screen help <Esc> screen back");
    EXPECT_NE(DumpCellRow(run.Dump("help"), 1).find("INTEGRATION HELP"), std::string::npos);
    const std::string back = run.Dump("back");
    EXPECT_EQ(CellsAt(back, 7, 11, 3), "X*X");
    EXPECT_EQ(DumpAttr(back, 7, 11), BlackOnGrey);
    EXPECT_EQ(CellsAt(back, 14, 18, 1), "5");
    EXPECT_EQ(RowFrom(back, 1, 20), "One extra interval will be added for Simpson's Rule");
    EXPECT_EQ(RowFrom(back, 1, 25),
              "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-P Plot  Alt-I Integrate");
    // Column 42 is the start of "Alt-P" and column 48 the start of "Plot", so the bar has the same
    // two colours as the form's key line.
    EXPECT_EQ(DumpAttr(back, 42, 25), Yellow);
    EXPECT_EQ(DumpAttr(back, 48, 25), Magenta);
}

TEST(IntegrationActions, PlotShowsTheCurveUntilAKey) {
    // No wait is needed before the screen: the plot stays until a key is pressed, and <Enter> is
    // that key.
    const auto run =
        RunHeadless(FillForm("x*x", "-1", "2", "4") + "<Alt-P> screen plot <Enter> screen back");
    const std::string plot = run.Dump("plot");
    EXPECT_TRUE(testing_support::IsGraphicsDump(plot));
    // Items are compared whole: pixel position, colour, font and text. The formula below the
    // heading is in capitals although it was typed as x*x.
    EXPECT_EQ(ItemAt(plot, 456, 171), (GraphicsItem{456, 171, 13, "default", 1, "Plotting"}));
    EXPECT_EQ(ItemAt(plot, 456, 209), (GraphicsItem{456, 209, 14, "default", 1, "X*X"}));
    // Console text on the graphics screen: column 29 of text row 24.
    EXPECT_EQ(testing_support::ItemAtConsoleCell(plot, 29, 24),
              (GraphicsItem{224, 368, 7, "bios", 1, "Press any key to return..."}));
    EXPECT_EQ(ItemAt(plot, 1, 405), (GraphicsItem{1, 405, 10, "default", 1, "-1.00"}))
        << "x labels";
    const std::string back = run.Dump("back");
    // The key brings back text mode, and the form and the bar are drawn again.
    EXPECT_TRUE(testing_support::IsTextDump(back));
    EXPECT_EQ(CellsAt(back, 7, 11, 3), "X*X");
    EXPECT_EQ(RowFrom(back, 1, 25),
              "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-P Plot  Alt-I Integrate");
}

TEST(IntegrationActions, MethodMenuReopensOnTheRuleRunAndExitsToTheFormula) {
    // "z" is ignored by the bar. <Right> picks the trapezoidal rule, whose four steps of one
    // second end well within the 10 seconds; the next <Enter> answers the closing prompt. From the
    // reopened menu two <Right> keys pass Simpson's and reach Exit, which starts a new pass at the
    // formula.
    const auto run =
        RunHeadless(Accepted + "\"z\" <Alt-I> screen menu <Right> <Enter> wait 10000 <Enter> " +
                    "screen again <Right> <Right> <Enter> screen form \"X\" wait 150 screen typed");
    const std::string menu = run.Dump("menu");
    EXPECT_EQ(RowFrom(menu, 1, 25), "Integrate Using :  Mid-Point  Trapezoidal  Simpson's   Exit");
    EXPECT_EQ(DumpAttr(menu, 1, 25), White);
    // The entries start in columns 20, 31, 44 and 56; the colour of an entry's first cell tells
    // whether it is the chosen one.
    EXPECT_EQ(DumpAttr(menu, 20, 25), Highlight);
    EXPECT_EQ(DumpAttr(menu, 31, 25), Yellow);
    EXPECT_EQ(CellsAt(menu, 44, 25, 9), "Simpson's");
    EXPECT_EQ(CellsAt(menu, 56, 25, 4), "Exit");
    const std::string again = run.Dump("again");
    EXPECT_TRUE(testing_support::IsTextDump(again));
    EXPECT_EQ(DumpAttr(again, 31, 25), Highlight) << "opens on the trapezoidal rule";
    // The first entry has lost the highlight it had on the first visit, so exactly the rule just
    // run is marked.
    EXPECT_EQ(DumpAttr(again, 20, 25), Yellow);
    EXPECT_EQ(DumpAttr(again, 7, 11), BlackOnGrey);
    const std::string form = run.Dump("form");
    EXPECT_EQ(RowFrom(form, 1, 25), "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field");
    // Exit clears the values of the check, as corrections do.
    EXPECT_EQ(RowFrom(form, 30, 14), "");
    // The "X" lands in the first cell of the formula, which shows that the form is taking input
    // there again.
    EXPECT_EQ(CellsAt(run.Dump("typed"), 7, 11, 1), "X");
}

} // namespace
