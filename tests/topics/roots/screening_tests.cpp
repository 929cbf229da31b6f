// Screening F on 100 points, and the method menu it leads to in the real program.
#include <gtest/gtest.h>

#include <string>

#include "expr/expr.h"
#include "support/headless_run.h"
#include "support/module_state.h"
#include "topics/roots/screening.h"

namespace {
using testing_support::CellsAt;
using testing_support::CompileFormula;
using testing_support::DumpAttr;
using testing_support::RowFrom;
using testing_support::RunHeadless;

// The compiled formula as at program start.
class ScreenFunction : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ResetModuleState(); }
};

std::string Fill(const std::string& formula, const std::string& low, const std::string& high) {
    return "<Enter> \"" + formula + "\" <Enter> \"" + low + "\" <Enter> \"" + high +
           "\" <Enter> \"0.001\" <Enter> wait 2000 ";
}

TEST_F(ScreenFunction, JudgesFAndItsSlope) {
    struct Case {
        const char* formula;
        float low, high;
        bool fMonotone, slopeMonotone;
    };
    const Case cases[] = {
        {"X^2-4", 0, 5, true, true},
        {"4-X^2", 0, 5, true, true},    // falling, the slope's magnitude growing
        {"LN(X)", 0.5f, 5, true, true}, // the slope's magnitude shrinking
        {"X^2-4", -1, 5, false, false},
        {"X^3", -1, 2, true, false},
        {"SIN(X)", -1.5f, 1.5f, true, false},
        {"0*X+3", 0, 1, false, true}, // flat: neither rising nor falling
        {"SIN(X)", 0, 6.28f, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CompileFormula(c.formula), 0) << c.formula;
        const topics::roots::Screening s = topics::roots::ScreenFunction(c.low, c.high);
        EXPECT_EQ(s.err, 0) << c.formula;
        EXPECT_EQ(s.FMonotone, c.fMonotone) << c.formula << " on " << c.low << ".." << c.high;
        EXPECT_EQ(s.SlopeMonotone, c.slopeMonotone)
            << c.formula << " on " << c.low << ".." << c.high;
    }
}

TEST_F(ScreenFunction, StopsAtTheFirstFailingPoint) {
    struct Case {
        const char* formula;
        float low, high;
        int err;
        float errFrom, errTo; // the failing abscissa lies in [errFrom, errTo]
    };
    const float h = 3.0f / 99;
    const float wideH = 3.5f / 99;
    const Case cases[] = {
        {"LN(X)", 0, 1, expr::LogArgument, 0, 0},                 // the first point
        {"1/TRUNC(X-1)", 0, 3, expr::DivideByZero, h, h},         // the second point
        {"1/TRUNC(X-1)", -0.5f, 3, expr::DivideByZero, 0, wideH}, // the first point past 0
    };
    for (const Case& c : cases) {
        ASSERT_EQ(CompileFormula(c.formula), 0) << c.formula;
        const topics::roots::Screening s = topics::roots::ScreenFunction(c.low, c.high);
        EXPECT_EQ(s.err, c.err) << c.formula << " from " << c.low;
        EXPECT_GE(s.errX, c.errFrom) << c.formula << " from " << c.low;
        EXPECT_LE(s.errX, c.errTo) << c.formula << " from " << c.low;
        if (c.errFrom == 0 && c.errTo > 0) {
            EXPECT_GT(s.errX, 0.0f) << c.formula;
        }
    }
}

TEST(RootMethodMenu, OffersWhatTheScreeningAllows) {
    struct Case {
        const char* formula;
        const char* low;
        const char* high;
        const char* menu;
        const char* message;
    };
    const Case cases[] = {
        {"X^2-4", "0", "5",
         "Find Root Using :  Bisection  Regula-Falsi  Chord  Newton-Raphson  Exit", ""},
        {"X^2-4", "-1", "5", "Find Root Using :  Bisection  Regula-Falsi  Exit",
         "Function in not monotone inside range."},
        {"X^3", "-1", "2", "Find Root Using :  Bisection  Regula-Falsi  Chord  Exit",
         "Derivative is not monotone inside range."},
    };
    for (const Case& c : cases) {
        const auto run =
            RunHeadless(Fill(c.formula, c.low, c.high) + "<Alt-R> wait 300 screen menu");
        const std::string menu = run.Dump("menu");
        ASSERT_NE(menu, "") << c.formula;
        EXPECT_EQ(RowFrom(menu, 1, 25), c.menu) << c.formula << " on " << c.low << ".." << c.high;
        EXPECT_EQ(DumpAttr(menu, 20, 25), 0x1C) << c.formula; // Bisection highlighted
        EXPECT_EQ(RowFrom(menu, 1, 20), c.message) << c.formula;
        if (*c.message != '\0') {
            EXPECT_EQ(DumpAttr(menu, 1, 20), 0x0C) << c.formula;
        }
        // The form shows its texts white on green, and the check's results are gone.
        EXPECT_EQ(DumpAttr(menu, 7, 11), 0x2F) << c.formula;
        EXPECT_EQ(RowFrom(menu, 25, 14), "") << c.formula;
    }
}

TEST(RootMethodMenu, ReopensOnTheMethodRunAndExitsToTheFields) {
    // Regula falsi runs to its end prompt; a key brings the menu back on it. Left from the
    // first item reaches "Exit", which starts the fields over.
    const auto run = RunHeadless(Fill("X^2-4", "0", "5") +
                                 "<Alt-R> <Right> <Enter> wait 60000 screen ran <Enter> wait 300 "
                                 "screen again <Left> <Left> <Enter> wait 300 \"9\" wait 300 "
                                 "screen form");
    const std::string form = run.Dump("form");
    ASSERT_NE(form, "");
    EXPECT_TRUE(testing_support::IsGraphicsDump(run.Dump("ran")));
    EXPECT_EQ(DumpAttr(run.Dump("again"), 31, 25), 0x1C);
    EXPECT_EQ(RowFrom(form, 1, 25).substr(0, 21), "Esc Exit  Alt-H Help ");
    EXPECT_EQ(CellsAt(form, 7, 11, 1), "9");  // typed into the formula field
    EXPECT_EQ(CellsAt(form, 9, 16, 2), "5 "); // the texts stay
}

TEST(RootMethodMenu, AScreeningErrorWaitsAndLeavesTheActionBarKeys) {
    struct Case {
        const char* formula;
        const char* low;
        const char* high;
        std::string message;
        int promptRow;
    };
    const Case cases[] = {
        {"1/TRUNC(X-1)", "0", "3", "Attempt to Divide by Zero 3.030E-0002", 25},
        // The longest messages leave no room beside them: the prompt goes a row up.
        {"EXP(100*SIN(X))-2", "-1", "3", "Argument for Exp causes Overflow or Underflow 1.", 24},
    };
    for (const Case& c : cases) {
        const auto run = RunHeadless(Fill(c.formula, c.low, c.high) +
                                     "<Alt-R> wait 300 screen failed <Space> wait 300 screen after "
                                     "<Esc> wait 300 screen ask");
        const std::string failed = run.Dump("failed");
        ASSERT_NE(run.Dump("ask"), "") << c.formula;
        EXPECT_EQ(RowFrom(failed, 1, 25).substr(0, c.message.size()), c.message) << c.formula;
        EXPECT_EQ(DumpAttr(failed, 1, 25), 0x8C) << c.formula;
        EXPECT_EQ(RowFrom(failed, 52, c.promptRow), "Press any key to continue...") << c.formula;
        EXPECT_EQ(DumpAttr(failed, 52, c.promptRow), 0x07) << c.formula;
        // After the key the prompt is gone, the message stays, and the action keys still work.
        const std::string after = run.Dump("after");
        EXPECT_EQ(RowFrom(after, 52, c.promptRow), "") << c.formula;
        EXPECT_EQ(RowFrom(after, 1, 25).substr(0, c.message.size()), c.message) << c.formula;
        EXPECT_EQ(RowFrom(run.Dump("ask"), 1, 24), "Quit (Y/N)") << c.formula;
    }
}

} // namespace
