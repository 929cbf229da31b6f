// The differential-equation form through the real program: its layout, the field loop and
// its messages, the check, the quit questions, help, the action bar and the method menu.
#include <gtest/gtest.h>

#include "scenario.h"
#include "support/headless_run.h"

namespace {
using ode_scenario::Input;
using ode_scenario::Visit;
using testing_support::CellsAt;
using testing_support::DumpAttr;
using testing_support::FieldAt;
using testing_support::RowFrom;
using testing_support::TextAtCell;

constexpr int Grey = 0x70; // black on light grey
constexpr int Yellow = 0x0E;
constexpr int Magenta = 0x05;
constexpr int White = 0x0F;
constexpr int LightRed = 0x0C;
constexpr int BlinkingRed = 0x8C;
constexpr int Highlight = 0x1C; // light red on blue

const char* const FormKeyBar = "Esc Exit  Alt-H Help  ??? Enter  ???? Next Field";
const char* const ActionBar =
    "Esc Exit  Alt-H Help  Alt-C Corrections  Alt-D Solve Differential Equation";

TEST(OdeForm, LayoutOnEntry) {
    const auto run = Visit("screen form");
    const std::string form = run.Dump("form");
    ASSERT_NE(form, "") << run.stderrText;
    EXPECT_EQ(CellsAt(form, 11, 4, 57),
              "SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS");
    EXPECT_EQ(CellsAt(form, 68, 4, 11), std::string(11, ' '));
    EXPECT_EQ(DumpAttr(form, 11, 4), White);
    EXPECT_EQ(CellsAt(form, 1, 1, 2), "??"); // the solid frame (block characters)
    EXPECT_EQ(DumpAttr(form, 79, 7), 0x0A);
    EXPECT_EQ(DumpAttr(form, 80, 7), 0x00);
    struct Label {
        int row;
        const char* text;
        int openCol;
        int closeCol;
    };
    const Label labels[] = {
        {11, "F'(X,Y)", 9, 70}, {14, "X-Low", 8, 21},        {16, "X-High", 8, 21},
        {18, "Y0", 8, 21},      {20, "# Intervals", 13, 17},
    };
    for (const Label& l : labels) {
        EXPECT_EQ(CellsAt(form, 1, l.row, static_cast<int>(std::string(l.text).size())), l.text);
        EXPECT_EQ(DumpAttr(form, 1, l.row), 0x0D) << l.text;
        EXPECT_EQ(CellsAt(form, l.openCol, l.row, 1), "[") << l.text;
        EXPECT_EQ(CellsAt(form, l.closeCol, l.row, 1), "]") << l.text;
        EXPECT_EQ(DumpAttr(form, l.closeCol, l.row), White) << l.text;
    }
    // The fields in black on light grey; the intervals field shows 0 while its text is 1.
    // The formula field's first cell is already the editor's.
    EXPECT_EQ(DumpAttr(form, 11, 11), Grey);
    EXPECT_EQ(DumpAttr(form, 69, 11), Grey);
    for (int row : {14, 16, 18}) {
        EXPECT_EQ(CellsAt(form, 9, row, 12), "0           ") << row;
        EXPECT_EQ(DumpAttr(form, 9, row), Grey) << row;
        EXPECT_EQ(DumpAttr(form, 20, row), Grey) << row;
    }
    EXPECT_EQ(CellsAt(form, 14, 20, 3), "0  ");
    EXPECT_EQ(DumpAttr(form, 16, 20), Grey);
    EXPECT_EQ(RowFrom(form, 1, 25), FormKeyBar);
    EXPECT_EQ(DumpAttr(form, 1, 25), Yellow);
    EXPECT_EQ(DumpAttr(form, 5, 25), Magenta);
    EXPECT_EQ(DumpAttr(form, 39, 25), Magenta);
}

TEST(OdeForm, UntouchedIntervalsFieldGivesOneInterval) {
    const auto run = Visit(R"("Y" <Enter> <Enter> "1" <Enter> "1" <Enter> <Enter> screen passed
                              <Alt-D> <Enter> wait 5000 screen end)");
    const std::string passed = run.Dump("passed");
    EXPECT_EQ(RowFrom(passed, 1, 25), ActionBar);
    EXPECT_EQ(RowFrom(passed, 25, 16), "F'(X-Low,Y0) =  1.000E+0000");
    EXPECT_EQ(DumpAttr(passed, 25, 16), LightRed);
    EXPECT_EQ(DumpAttr(passed, 42, 25), Yellow);
    EXPECT_EQ(DumpAttr(passed, 48, 25), Magenta);
    // One step of Euler's method: the panel ends on point 2 with its method value.
    const std::string end = run.Dump("end");
    EXPECT_EQ(TextAtCell(end, 69, 5), "1");
    EXPECT_EQ(TextAtCell(end, 69, 7), "  2");
    EXPECT_EQ(TextAtCell(end, 61, 9), " 1.00000E+0000");
    EXPECT_EQ(TextAtCell(end, 61, 10), " 2.00000E+0000");
    EXPECT_EQ(TextAtCell(end, 60, 13), " 2.00000E+0000");
}

TEST(OdeForm, CheckMessages) {
    struct Case {
        const char* formula;
        const char* xLow;
        const char* xHigh;
        const char* intervals;
        const char* row16; // from column 25
        int row16Attr;
        const char* row22; // from column 1
        int row22Attr;
    };
    const Case cases[] = {
        {"Y", "1", "1", "4", "F'(X-Low,Y0) =  1.000E+0000", LightRed, "X-Low >= X-High",
         BlinkingRed},
        {"Y", "2", "1", "4", "F'(X-Low,Y0) =  1.000E+0000", LightRed, "X-Low >= X-High",
         BlinkingRed},
        {"X+Y", "-0.5", "1", "0", "F'(X-Low,Y0) =  5.000E-0001", LightRed, "No Intervals",
         LightRed},
        // Both fail: the later message replaces the earlier one, leaving none of its tail.
        {"Y", "3", "-3", "000", "F'(X-Low,Y0) =  1.000E+0000", LightRed, "No Intervals", LightRed},
        {"1/X", "0", "1", "4", "Attempt to Divide by Zero", BlinkingRed, "", 0},
        {"LN(X)", "-1", "-2", "4", "Argument for Ln or Log <= 0", BlinkingRed, "X-Low >= X-High",
         BlinkingRed},
    };
    for (const Case& c : cases) {
        const auto run = Visit(Input(c.formula, c.xLow, c.xHigh, "1", c.intervals) +
                               R"( wait 1000 screen failed <Space> "X" <Enter> screen again)");
        const std::string failed = run.Dump("failed");
        ASSERT_NE(failed, "") << c.formula;
        EXPECT_EQ(RowFrom(failed, 25, 16), c.row16) << c.formula;
        EXPECT_EQ(DumpAttr(failed, 25, 16), c.row16Attr) << c.formula;
        EXPECT_EQ(RowFrom(failed, 1, 22), c.row22) << c.formula << " " << c.xLow;
        if (c.row22Attr != 0) {
            EXPECT_EQ(DumpAttr(failed, 1, 22), c.row22Attr) << c.formula;
        }
        EXPECT_EQ(RowFrom(failed, 1, 25), std::string(50, ' ') + "Press Any Key To Continue...");
        EXPECT_EQ(DumpAttr(failed, 51, 25), Yellow);
        // After the key the form starts over at the formula field, the messages gone and the
        // texts kept.
        const std::string again = run.Dump("again");
        EXPECT_EQ(FieldAt(again, 10, 11, 60), "X") << c.formula;
        EXPECT_EQ(DumpAttr(again, 10, 11), Yellow) << c.formula;
        EXPECT_EQ(RowFrom(again, 25, 16), "") << c.formula;
        EXPECT_EQ(RowFrom(again, 1, 22), "") << c.formula;
        EXPECT_EQ(FieldAt(again, 9, 16, 12), c.xHigh) << c.formula;
        EXPECT_EQ(RowFrom(again, 1, 25), FormKeyBar) << c.formula;
    }
}

TEST(OdeForm, FieldErrorsKeepTheField) {
    struct Case {
        const char* keys; // from the start of the form up to the failing Enter
        int col;
        int row;
        const char* message;
        int fieldRow; // where the corrected text then lands
        int fieldCol;
    };
    const Case cases[] = {
        {R"("(X" <Enter>)", 7, 12, "Unmatched Parentheses", 11, 10},
        {R"(<Enter>)", 7, 12, "No Expression", 11, 10},
        {R"("Y" <Enter> "+" <Enter>)", 25, 14, "Invalid input", 14, 9},
        {R"("Y" <Enter> "1" <Enter> "1e" <Down>)", 25, 16, "Invalid input", 16, 9},
        {R"("Y" <Enter> "1" <Enter> "2" <Enter> "2E99" <Up>)", 25, 18, "Invalid input", 18, 9},
    };
    for (const Case& c : cases) {
        const auto run = Visit(std::string(c.keys) + R"( screen message "3" <Enter> screen fixed)");
        const std::string message = run.Dump("message");
        ASSERT_NE(message, "") << c.keys;
        EXPECT_EQ(RowFrom(message, c.col, c.row), c.message) << c.keys;
        EXPECT_EQ(DumpAttr(message, c.col, c.row), LightRed) << c.keys;
        const std::string fixed = run.Dump("fixed");
        EXPECT_EQ(RowFrom(fixed, c.col, c.row), "") << c.keys; // gone after a second
        EXPECT_EQ(CellsAt(fixed, c.fieldCol, c.fieldRow, 2), "3 ") << c.keys;
    }
}

TEST(OdeForm, ArrowsMoveBetweenFieldsWithWrapAround) {
    // Up in the formula field goes to the intervals field; Enter there runs the check.
    const auto up = Visit(R"("Y" <Up> "7" <Enter> screen checked)");
    const std::string checked = up.Dump("checked");
    EXPECT_EQ(CellsAt(checked, 14, 20, 1), "7");
    EXPECT_EQ(RowFrom(checked, 1, 22), "X-Low >= X-High");
    // Down in the intervals field wraps to the formula field; Left and Right move back and on.
    const auto down = Visit(R"("Y" <Up> "7" <Down> "X" <Right> "5" <Left> "Y+1" <Down> <Down>
                               "6" <Enter> screen moved)");
    const std::string moved = down.Dump("moved");
    EXPECT_EQ(FieldAt(moved, 10, 11, 60), "Y+1");
    EXPECT_EQ(CellsAt(moved, 9, 14, 1), "5");
    EXPECT_EQ(CellsAt(moved, 9, 16, 1), "6");
}

TEST(OdeForm, QuitQuestions) {
    // In the form: "Quit(Y/N)" white on black; N goes on in the same field.
    const auto form = Visit(R"("Y" <Enter> <Esc> screen asked "n" "5" <Enter> screen after)");
    const std::string asked = form.Dump("asked");
    EXPECT_EQ(RowFrom(asked, 65, 24), "Quit(Y/N)");
    EXPECT_EQ(DumpAttr(asked, 65, 24), White);
    const std::string after = form.Dump("after");
    EXPECT_EQ(RowFrom(after, 65, 24), "");
    EXPECT_EQ(CellsAt(after, 9, 14, 1), "5");
    // In the action bar: "Quit (Y/N)" green on black, still visible when asked again.
    const auto bar = Visit(Input("Y", "0", "1", "1", "4") +
                           R"( <Esc> screen first "n" <Esc> screen second "y" screen menu)");
    for (const char* name : {"first", "second"}) {
        const std::string dump = bar.Dump(name);
        EXPECT_EQ(RowFrom(dump, 65, 24), "Quit (Y/N)") << name;
        EXPECT_EQ(DumpAttr(dump, 65, 24), 0x02) << name;
    }
    const std::string menu = bar.Dump("menu");
    EXPECT_NE(RowFrom(menu, 1, 3).find("Calvantor"), std::string::npos);
    EXPECT_EQ(DumpAttr(menu, 29, 13), Highlight);
    // Y in the form leaves the topic too.
    const auto leave = Visit(R"(<Esc> "Y" screen menu)");
    EXPECT_NE(RowFrom(leave.Dump("menu"), 1, 3).find("Calvantor"), std::string::npos);
}

TEST(OdeForm, HelpInAFieldAndInTheActionBar) {
    const auto field = Visit(R"("Y" <Enter> "3" <Alt-H> screen help <Esc> screen back "4" <Enter>
                                screen next)");
    const std::string help = field.Dump("help");
    EXPECT_NE(RowFrom(help, 1, 1).find("DIFFERENTIAL HELP"), std::string::npos);
    // The form comes back with its texts in black on grey, and the same field is edited.
    const std::string back = field.Dump("back");
    EXPECT_EQ(CellsAt(back, 10, 11, 2), "Y ");
    EXPECT_EQ(DumpAttr(back, 10, 11), Grey);
    EXPECT_EQ(DumpAttr(back, 69, 11), Grey);
    EXPECT_EQ(CellsAt(back, 9, 14, 1), " "); // the editor's first cell: field 2 again
    EXPECT_EQ(DumpAttr(back, 10, 14), Grey);
    EXPECT_EQ(CellsAt(back, 14, 20, 1), "1"); // now the intervals text itself
    EXPECT_EQ(RowFrom(back, 1, 25), FormKeyBar);
    EXPECT_EQ(CellsAt(field.Dump("next"), 9, 14, 1), "4");

    const auto bar = Visit(Input("Y", "0", "1", "1", "4") + R"( <Alt-H> <Esc> screen back)");
    const std::string barBack = bar.Dump("back");
    EXPECT_EQ(RowFrom(barBack, 1, 25), ActionBar);
    EXPECT_EQ(CellsAt(barBack, 9, 16, 1), "1");
    EXPECT_EQ(DumpAttr(barBack, 9, 16), Grey);
}

TEST(OdeForm, ActionBarIgnoresOtherKeysAndCorrectionsStartOver) {
    const auto run = Visit(Input("Y", "0", "1", "1", "4") +
                           R"( "x" <Enter> <Alt-P> <F1> screen ignored <Alt-C> "X" <Enter>
                               screen corrected)");
    EXPECT_EQ(RowFrom(run.Dump("ignored"), 1, 25), ActionBar);
    const std::string corrected = run.Dump("corrected");
    EXPECT_EQ(RowFrom(corrected, 1, 25), FormKeyBar);
    EXPECT_EQ(FieldAt(corrected, 10, 11, 60), "X");
    EXPECT_EQ(RowFrom(corrected, 25, 16), "");
}

TEST(OdeForm, MethodMenu) {
    const auto run = Visit(Input("Y", "0", "1", "1", "4") +
                           R"( <Alt-D> screen menu <Right> <Enter> wait 6000 <Space> screen rerun
                               <Right> <Enter> screen exited "X" <Enter> screen field1)");
    const std::string menu = run.Dump("menu");
    EXPECT_EQ(RowFrom(menu, 1, 25), "Solve Using :      Euler's    Runge Kutta   Exit");
    EXPECT_EQ(DumpAttr(menu, 1, 25), White);
    EXPECT_EQ(DumpAttr(menu, 20, 25), Highlight);
    EXPECT_EQ(DumpAttr(menu, 27, 25), Highlight); // the trailing blank of "Euler's "
    EXPECT_EQ(DumpAttr(menu, 31, 25), Yellow);
    EXPECT_EQ(DumpAttr(menu, 45, 25), Yellow);
    // After a method the form is drawn again and the menu opens on the method just run.
    const std::string rerun = run.Dump("rerun");
    EXPECT_EQ(DumpAttr(rerun, 31, 25), Highlight);
    EXPECT_EQ(DumpAttr(rerun, 20, 25), Yellow);
    EXPECT_EQ(CellsAt(rerun, 10, 11, 1), "Y");
    EXPECT_EQ(DumpAttr(rerun, 10, 11), Grey);
    // "Exit" goes back to the form at field 1, not to the action bar.
    EXPECT_EQ(RowFrom(run.Dump("exited"), 1, 25), FormKeyBar);
    EXPECT_EQ(FieldAt(run.Dump("field1"), 10, 11, 60), "X");
}

} // namespace
