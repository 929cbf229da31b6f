// Both methods through the real program: the panel of every step and of the final point, the
// evaluation failure in text mode, and aborting the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "support/headless_run.h"

namespace {
using ode_scenario::Input;
using ode_scenario::Visit;
using testing_support::ColourAtCell;
using testing_support::IsGraphicsDump;
using testing_support::ItemAtCell;
using testing_support::RowFrom;
using testing_support::TextAtCell;

struct Step {
    const char* x;
    const char* y;
    const char* first;  // F'(Xn,Yn), or K1
    const char* second; // K2 (Runge-Kutta)
};

struct Cell {
    int col;
    int row;
};

struct Panel {
    Cell title, intervals, step, x, y, first, second, speed, abort;
    const char* titleText;
    const char* abortText;
};

constexpr Panel EulerPanel = {{62, 1}, {69, 5},  {69, 7},  {61, 9}, {61, 10},   {60, 13},
                              {0, 0},  {71, 17}, {60, 19}, "Euler", "Abort Esc"};
constexpr Panel RungeKuttaPanel = {{60, 1},  {69, 6},       {69, 8},     {61, 10},
                                   {61, 11}, {61, 13},      {61, 15},    {71, 19},
                                   {60, 22}, "Runge Kutta", "Abort Esc "};

// Opens the method menu and chooses Euler's method or the Runge-Kutta method.
std::string Choose(bool euler) { return euler ? " <Alt-D> <Enter>" : " <Alt-D> <Right> <Enter>"; }

TEST(OdeMethods, PanelOfEveryStep) {
    struct Case {
        const char* formula;
        const char* xLow;
        const char* xHigh;
        const char* y0;
        bool euler;
        const char* h;
        std::vector<Step> steps; // points 1..n+1
    };
    const Case cases[] = {
        {"Y",
         "0",
         "1",
         "1",
         true,
         " 2.5000000E-0001",
         {{" 0.00000E+0000", " 1.00000E+0000", " 1.00000E+0000", nullptr},
          {" 2.50000E-0001", " 1.25000E+0000", " 1.25000E+0000", nullptr},
          {" 5.00000E-0001", " 1.56250E+0000", " 1.56250E+0000", nullptr},
          {" 7.50000E-0001", " 1.95313E+0000", " 1.95313E+0000", nullptr},
          {" 1.00000E+0000", " 2.44141E+0000", " 2.44141E+0000", nullptr}}},
        {"Y",
         "0",
         "1",
         "1",
         false,
         " 2.5000000E-0001",
         {{" 0.00000E+0000", " 1.00000E+0000", " 2.50000E-0001", " 3.12500E-0001"},
          {" 2.50000E-0001", " 1.28125E+0000", " 3.20313E-0001", " 4.00391E-0001"},
          {" 5.00000E-0001", " 1.64160E+0000", " 4.10400E-0001", " 5.13000E-0001"},
          {" 7.50000E-0001", " 2.10330E+0000", " 5.25826E-0001", " 6.57282E-0001"},
          {" 1.00000E+0000", " 2.69486E+0000", " 6.73714E-0001", " 8.42142E-0001"}}},
        // Rises above the final value in between; the final point's K2 is the next step's.
        {"2-X",
         "0",
         "3",
         "0",
         false,
         " 1.0000000E+0000",
         {{" 0.00000E+0000", " 0.00000E+0000", " 2.00000E+0000", " 1.00000E+0000"},
          {" 1.00000E+0000", " 1.50000E+0000", " 1.00000E+0000", " 0.00000E+0000"},
          {" 2.00000E+0000", " 2.00000E+0000", " 0.00000E+0000", "-1.00000E+0000"},
          {" 3.00000E+0000", " 1.50000E+0000", "-1.00000E+0000", "-2.00000E+0000"}}},
        // F' is undefined at the final point: the panel keeps the value shown before.
        {"1/(X-1)",
         "0",
         "1",
         "0",
         true,
         " 5.0000000E-0001",
         {{" 0.00000E+0000", " 0.00000E+0000", "-1.00000E+0000", nullptr},
          {" 5.00000E-0001", "-5.00000E-0001", "-2.00000E+0000", nullptr},
          {" 1.00000E+0000", "-1.50000E+0000", "-2.00000E+0000", nullptr}}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.steps.size()) - 1;
        // Each step's values stay up for the second of its pause; one screen in each.
        std::string keys = Input(c.formula, c.xLow, c.xHigh, c.y0, std::to_string(n)) +
                           Choose(c.euler) + " wait 500";
        for (int i = 1; i <= n + 1; ++i) {
            keys += " screen p" + std::to_string(i) + " wait 1000";
        }
        const auto run = Visit(keys);
        const Panel& p = c.euler ? EulerPanel : RungeKuttaPanel;
        for (int i = 1; i <= n + 1; ++i) {
            const std::string dump = run.Dump(std::string("p").append(std::to_string(i)));
            const std::string where = std::string(c.formula) + (c.euler ? " Euler " : " RK ") +
                                      "point " + std::to_string(i);
            ASSERT_TRUE(IsGraphicsDump(dump)) << where;
            const Step& s = c.steps[static_cast<std::size_t>(i - 1)];
            const std::string step = std::string(i < 10 ? "  " : " ") + std::to_string(i);
            EXPECT_EQ(TextAtCell(dump, p.step.col, p.step.row), step) << where;
            EXPECT_EQ(TextAtCell(dump, p.x.col, p.x.row), s.x) << where;
            EXPECT_EQ(TextAtCell(dump, p.y.col, p.y.row), s.y) << where;
            EXPECT_EQ(ColourAtCell(dump, p.y.col, p.y.row), 2) << where;
            EXPECT_EQ(TextAtCell(dump, p.first.col, p.first.row), s.first) << where;
            if (s.second != nullptr) {
                EXPECT_EQ(TextAtCell(dump, p.second.col, p.second.row), s.second) << where;
            }
            EXPECT_EQ(TextAtCell(dump, p.speed.col, p.speed.row), "5") << where;
            EXPECT_EQ(TextAtCell(dump, 59, 4), c.h) << where;
            EXPECT_EQ(TextAtCell(dump, p.intervals.col, p.intervals.row), std::to_string(n));
            EXPECT_EQ(TextAtCell(dump, p.title.col, p.title.row), p.titleText) << where;
            EXPECT_EQ(ColourAtCell(dump, p.title.col, p.title.row), 5) << where;
            EXPECT_EQ(TextAtCell(dump, p.abort.col, p.abort.row), p.abortText) << where;
            EXPECT_EQ(TextAtCell(dump, 56, 2), c.formula) << where;
            EXPECT_EQ(ColourAtCell(dump, 56, 2), 14) << where;
            // Only after the final point does the closing prompt appear.
            EXPECT_EQ(ItemAtCell(dump, 29, 24).has_value(), i == n + 1) << where;
        }
        EXPECT_EQ(TextAtCell(run.Dump(std::string("p").append(std::to_string(n + 1))), 29, 24),
                  "Press any key to return...");
    }
}

TEST(OdeMethods, IntervalCountLimits) {
    struct Case {
        const char* typed;    // keys in the intervals field
        const char* shown;    // "# Intervals: " value
        const char* lastStep; // "At Interval: " value at the end
    };
    const Case cases[] = {
        {R"("999" <Enter>)", "999", "1000"},
        // A fourth digit ends the edit like Enter and is dropped.
        {R"("1234")", "123", "124"},
    };
    for (const Case& c : cases) {
        const auto run = Visit(R"("1" <Enter> "0" <Enter> "1" <Enter> "1" <Enter> )" +
                               std::string(c.typed) + " <Alt-D> <Enter> wait 1100000 screen end");
        const std::string end = run.Dump("end");
        ASSERT_TRUE(IsGraphicsDump(end)) << c.typed;
        EXPECT_EQ(TextAtCell(end, 69, 5), c.shown);
        EXPECT_EQ(TextAtCell(end, 69, 7), c.lastStep);
        EXPECT_EQ(TextAtCell(end, 61, 10), " 2.00000E+0000") << c.typed;
        EXPECT_EQ(TextAtCell(end, 29, 24), "Press any key to return...");
    }
}

TEST(OdeMethods, EvaluationFailureEndsInTextMode) {
    struct Case {
        bool euler;
        const char* message;
    };
    const Case cases[] = {
        {true, "Attempt to Divide by Zero At X =  5.000E-0001"},
        {false, "Attempt to Divide by Zero At X =  0.000E+0000"},
    };
    for (const Case& c : cases) {
        const auto run = Visit(Input("1/(X-0.5)", "0", "1", "1", "2") + Choose(c.euler) +
                               " wait 1000 screen failed <Space> screen back");
        const std::string failed = run.Dump("failed");
        ASSERT_NE(failed, "") << c.message;
        EXPECT_FALSE(IsGraphicsDump(failed)) << c.message;
        EXPECT_EQ(RowFrom(failed, 1, 25), c.message);
        EXPECT_EQ(testing_support::DumpAttr(failed, 1, 25), 0x07);
        // After the key the form is drawn again with the menu on the method that failed.
        const std::string back = run.Dump("back");
        EXPECT_EQ(RowFrom(back, 1, 25), "Solve Using :      Euler's    Runge Kutta   Exit");
        EXPECT_EQ(testing_support::DumpAttr(back, c.euler ? 20 : 31, 25), 0x1C) << c.message;
    }
}

TEST(OdeMethods, EscDuringAPauseStopsTheReplayAtOnce) {
    // Esc arrives during the pause after the second step: no third step, no final values.
    const auto run = Visit(Input("Y", "0", "1", "1", "4") + Choose(true) +
                           " wait 1500 <Esc> screen aborted <Space> screen back");
    const std::string aborted = run.Dump("aborted");
    ASSERT_TRUE(IsGraphicsDump(aborted));
    EXPECT_EQ(TextAtCell(aborted, 69, 7), "  2");
    EXPECT_EQ(TextAtCell(aborted, 61, 10), " 1.25000E+0000");
    EXPECT_EQ(TextAtCell(aborted, 29, 24), "Press any key to return...");
    EXPECT_FALSE(IsGraphicsDump(run.Dump("back")));
    EXPECT_EQ(RowFrom(run.Dump("back"), 1, 25), "Solve Using :      Euler's    Runge Kutta   Exit");
}

TEST(OdeMethods, SpeedKeysDuringTheReplay) {
    // "+" during the first pause shows 6 with the second step, "0" turns to single steps.
    const auto run = Visit(Input("Y", "0", "1", "1", "4") + Choose(true) +
                           R"( wait 500 "+" wait 300 screen faster "0" wait 1000 screen stepping
                               <Space> wait 1 screen next)");
    EXPECT_EQ(TextAtCell(run.Dump("faster"), 71, 17), "6");
    EXPECT_EQ(TextAtCell(run.Dump("faster"), 69, 7), "  2");
    const std::string stepping = run.Dump("stepping");
    EXPECT_EQ(TextAtCell(stepping, 71, 17), "0");
    EXPECT_EQ(TextAtCell(stepping, 69, 7), "  3");
    EXPECT_EQ(testing_support::ItemAtConsoleCell(stepping, 62, 24),
              (testing_support::GraphicsItem{488, 368, 14, "bios", 1, "Press a key..."}));
    // The key of a single step brings the next one (the screen waits for its first poll).
    EXPECT_EQ(TextAtCell(run.Dump("next"), 69, 7), "  4");
}

} // namespace
