// The rules' animations through the real program: the panels with their labels and values,
// integration downwards, Simpson's extra interval, an evaluation error, the speed keys and
// Esc during a pause.
#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.h"
#include "topics/integration/scenario.h"

namespace {
using integration_tests::FillForm;
using testing_support::FindItem;
using testing_support::GraphicsItem;
using testing_support::ItemAt;
using testing_support::ItemAtCell;
using testing_support::RunHeadless;
using testing_support::TextAtCell;

// Places a text by its 1-based column and row. A null text marks the end of a shorter list: the
// elements that an initializer leaves out of an array are zeroed, and the loops over labels and
// values stop there.
struct CellText {
    int col;
    int row;
    const char* text;
};

// Keys that pick rule 1..3 in the method menu.
std::string Choose(int rule) {
    // The count of <Right> keys assumes that the menu opens on rule 1, so this fits only the first
    // visit to the menu in a run; a later visit opens on the rule run before. Choose(3) gives
    // "<Alt-I> <Right> <Right> <Enter> ".
    std::string keys = "<Alt-I> ";
    for (int i = 1; i < rule; ++i) {
        keys += "<Right> ";
    }
    return keys + "<Enter> ";
}

// Screens after each of `steps` steps at the default speed of one second per step.
std::string StepScreens(int steps) {
    // The pause comes before a step is drawn, so step 1 is complete after 1000 ms. The extra 500
    // ms puts each screen midway between two steps, where small timing shifts do no harm: s1 at
    // 1500 ms, s2 at 2500 ms.
    std::string keys = "wait 1500 screen s1 ";
    for (int i = 2; i <= steps; ++i) {
        keys += "wait 1000 screen s" + std::to_string(i) + " ";
    }
    return keys;
}

// One rule's expected panel for x*x from 0 to 1 in 4 intervals. The rule number is its place in
// the method menu and goes straight to Choose.
struct PanelCase {
    int rule;
    const char* name;
    CellText labels[8]; // seen while the first step pauses, in colour 5
    // Simpson's rule fills the nine entries; the other two rules have fewer and rely on the null
    // text at the end.
    CellText values[9]; // after the last step, in colour 2
    // Pixels, not text cells: the mid-point rule puts the closing prompt at x 160, the other two
    // at x 120.
    int promptX;
    int promptY;
};

// The values belong to the last step, with H = 0.25. Mid-point: 0.875 squared is 0.765625, times H
// is 0.19140625. Trapezoidal: (0.5625 + 1) / 2 * H = 0.1953125. Simpson's: H / 3 * (0.25 + 4 *
// 0.5625 + 1) = 0.2916667. The odd last digits of Simpson's areas are those of single-precision
// numbers next to 7/24 and 1/3, so a change of precision or of the order of summing can alter
// them.
const PanelCase Panels[] = {
    {1,
     "mid-point",
     {{62, 1, "MIDPOINT"},
      {56, 4, "H: "},
      {56, 6, "# Intervals: "},
      {56, 7, "At Interval: 0"},
      {56, 9, "Mid: "},
      {56, 13, "Interval Area: "},
      {56, 18, "Increase Speed +"},
      {60, 23, "Abort Esc"}},
     {{69, 7, "4"},
      {62, 9, " 8.7500E-0001"},
      {62, 10, " 7.6563E-0001"},
      {60, 14, " 1.91406250E-0001"},
      {60, 16, " 3.28125000E-0001"},
      {71, 20, "5"}},
     160,
     456},
    {2,
     "trapezoidal",
     {{56, 1, "TRAPEZOIDAL"},
      {56, 7, "At Interval: "},
      {56, 9, "X0 :"},
      {56, 12, "FX1:"},
      {56, 14, "Interval Area:"},
      {56, 16, "Total Area:"},
      {56, 22, "Current Speed: "},
      {60, 24, "Abort Esc"}},
     {{69, 7, "4"},
      {61, 9, " 7.50000E-0001"},
      {61, 10, " 5.62500E-0001"},
      {61, 11, " 1.00000E+0000"},
      {61, 12, " 1.00000E+0000"},
      {60, 15, " 1.95312500E-0001"},
      {60, 17, " 3.43750000E-0001"},
      {71, 22, "5"}},
     120,
     456},
    {3,
     "Simpson's",
     {{64, 1, "SIMPSON"},
      {56, 5, "# Intervals: "},
      {56, 6, "At Interval: 0"},
      {56, 8, "X0 :"},
      {56, 13, "FX2:"},
      {56, 15, "Interval Area:"},
      {56, 17, "Total Area:"},
      {60, 24, "Abort Esc"}},
     {{69, 6, "4"},
      {61, 8, " 5.00000E-0001"},
      {61, 9, " 2.50000E-0001"},
      {61, 10, " 7.50000E-0001"},
      {61, 11, " 5.62500E-0001"},
      {61, 12, " 1.00000E+0000"},
      {61, 13, " 1.00000E+0000"},
      {59, 16, " 2.91666657E-0001"},
      {59, 18, " 3.33333313E-0001"}},
     120,
     456},
};

TEST(IntegrationAnimation, PanelsOfTheThreeRules) {
    for (const PanelCase& c : Panels) {
        // The opening screen is taken without a wait, while the first step still pauses and before
        // it has written its values. The 20 seconds then leave ample room for four steps of one
        // second.
        const auto run = RunHeadless(FillForm("x*x", "0", "1", "4") + Choose(c.rule) +
                                     "screen opening wait 20000 screen done");
        const std::string opening = run.Dump("opening");
        ASSERT_TRUE(testing_support::IsGraphicsDump(opening)) << c.name;
        for (const CellText& label : c.labels) {
            if (label.text == nullptr) {
                break;
            }
            const auto item = ItemAtCell(opening, label.col, label.row);
            // The assertion has to stop the test here, because the lines below dereference the
            // optional item.
            ASSERT_TRUE(item) << c.name << " " << label.text;
            EXPECT_EQ(item->text, label.text) << c.name;
            EXPECT_EQ(item->colour, 5) << c.name << " " << label.text;
        }
        // The formula was typed as x*x; the panel shows it in capitals.
        const auto formula = ItemAtCell(opening, 56, 2);
        ASSERT_TRUE(formula) << c.name;
        EXPECT_EQ(formula->text, "X*X");
        EXPECT_EQ(formula->colour, 14);
        // H is (1 - 0) / 4.
        EXPECT_EQ(TextAtCell(opening, 59, 4), " 2.5000000E-0001") << c.name;

        const std::string done = run.Dump("done");
        for (const CellText& value : c.values) {
            if (value.text == nullptr) {
                break;
            }
            const auto item = ItemAtCell(done, value.col, value.row);
            ASSERT_TRUE(item) << c.name << " value at " << value.col << "," << value.row;
            EXPECT_EQ(item->text, value.text) << c.name << " at " << value.col << "," << value.row;
            EXPECT_EQ(item->colour, 2) << c.name;
        }
        const auto prompt = FindItem(done, "Press any key to return...");
        ASSERT_TRUE(prompt) << c.name;
        EXPECT_EQ(prompt->x, c.promptX) << c.name;
        EXPECT_EQ(prompt->y, c.promptY) << c.name;
        EXPECT_EQ(prompt->font, "default");
    }
}

TEST(IntegrationAnimation, DownwardsEveryStripIsNegative) {
    // With the limits swapped H is (0 - 1) / 4 = -0.25, so the mid-points run down from 0.875 and
    // every area of this positive curve is negative.
    const auto run = RunHeadless(FillForm("X*X", "1", "0", "4") + Choose(1) + StepScreens(4));
    struct Step {
        const char* mid;
        const char* area;
        const char* total;
    };
    // The second step, for example: 0.625 squared is 0.390625, times -0.25 is -0.09765625, and
    // added to -0.19140625 it gives the total -0.2890625.
    const Step steps[] = {
        {" 8.7500E-0001", "-1.91406250E-0001", "-1.91406250E-0001"},
        {" 6.2500E-0001", "-9.76562500E-0002", "-2.89062500E-0001"},
        {" 3.7500E-0001", "-3.51562500E-0002", "-3.24218750E-0001"},
        {" 1.2500E-0001", "-3.90625000E-0003", "-3.28125000E-0001"},
    };
    for (int i = 1; i <= 4; ++i) {
        // The screens are named from s1 while the table starts at 0, hence the i - 1 below.
        const std::string dump = run.Dump(std::string("s").append(std::to_string(i)));
        const Step& s = steps[i - 1];
        EXPECT_EQ(TextAtCell(dump, 69, 7), std::to_string(i)) << "step " << i;
        EXPECT_EQ(TextAtCell(dump, 62, 9), s.mid) << "step " << i;
        EXPECT_EQ(TextAtCell(dump, 60, 14), s.area) << "step " << i;
        EXPECT_EQ(TextAtCell(dump, 60, 16), s.total) << "step " << i;
    }
    // The x labels run from the lower limit at the left edge down to the upper one.
    EXPECT_EQ(TextAtCell(run.Dump("s1"), 0, 21), "");
    EXPECT_TRUE(FindItem(run.Dump("s1"), "1.00"));
}

TEST(IntegrationAnimation, DownwardsTotalsOfTheOtherRules) {
    struct Case {
        int rule;
        CellText total;
    };
    // The same points are visited in the opposite order, so the totals are those of the upward run
    // with the sign turned.
    const Case cases[] = {{2, {60, 17, "-3.43750000E-0001"}}, {3, {59, 18, "-3.33333313E-0001"}}};
    for (const Case& c : cases) {
        const auto run =
            RunHeadless(FillForm("X*X", "1", "0", "4") + Choose(c.rule) + "wait 20000 screen done");
        EXPECT_EQ(TextAtCell(run.Dump("done"), c.total.col, c.total.row), c.total.text)
            << "rule " << c.rule;
    }
}

TEST(IntegrationAnimation, SimpsonRunsOddCountsWithOneIntervalMore) {
    // Simpson's rule takes intervals in pairs, so 3 becomes 4 and the run has two steps, not four.
    // That is why two screens are enough.
    const auto run = RunHeadless(FillForm("X*X", "0", "1", "3") + "wait 1000 screen form " +
                                 Choose(3) + StepScreens(2));
    EXPECT_EQ(testing_support::RowFrom(run.Dump("form"), 1, 20),
              "One extra interval will be added for Simpson's Rule");
    const std::string first = run.Dump("s1");
    // The panel shows the raised count, not the 3 that was typed. The counter in the row below
    // moves by two with each step.
    EXPECT_EQ(TextAtCell(first, 69, 5), "4");
    EXPECT_EQ(TextAtCell(first, 69, 6), "2");
    EXPECT_EQ(TextAtCell(first, 61, 12), " 5.00000E-0001"); // x2 of the first pair
    const std::string second = run.Dump("s2");
    EXPECT_EQ(TextAtCell(second, 69, 6), "4");
    // The same total as in the panel test, where 4 was typed: both runs use H = 0.25.
    EXPECT_EQ(TextAtCell(second, 59, 18), " 3.33333313E-0001");
}

TEST(IntegrationAnimation, UntouchedIntervalsFieldGivesOneInterval) {
    // The empty last argument leaves the field as the form set it up. Leaving it without typing
    // turns its initial 0 into 1, as the form screen shows.
    const auto run = RunHeadless(FillForm("X*X", "0", "1", "") + "wait 1000 screen form " +
                                 Choose(2) + "wait 5000 screen done");
    EXPECT_EQ(testing_support::CellsAt(run.Dump("form"), 14, 18, 1), "1");
    const std::string done = run.Dump("done");
    EXPECT_EQ(TextAtCell(done, 69, 6), "1");
    // One trapezoid over the whole range: (0 + 1) / 2 * 1.
    EXPECT_EQ(TextAtCell(done, 60, 17), " 5.00000000E-0001");
}

TEST(IntegrationAnimation, EvaluationErrorIsShownForFiveSeconds) {
    // Both limits can be evaluated, so the form's check passes. With two intervals H is 1 and the
    // first step already needs the value at X = 0, where the division fails.
    const auto run = RunHeadless(FillForm("1/X", "-1", "1", "2") + Choose(2) +
                                 "screen message wait 6000 screen end");
    const std::string message = run.Dump("message");
    EXPECT_EQ(ItemAt(message, 0, 384),
              (GraphicsItem{0, 384, 7, "bios", 1, "Attempt to Divide by Zero at X =  0.000E+0000"}))
        << message;
    const std::string end = run.Dump("end");
    EXPECT_FALSE(FindItem(end, "Attempt to Divide")) << "erased after five seconds";
    EXPECT_EQ(TextAtCell(end, 69, 7), "") << "no step was completed";
    // The run still ends with the usual prompt, at the trapezoidal rule's own place.
    const auto prompt = FindItem(end, "Press any key to return...");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->x, 120);
    EXPECT_EQ(prompt->y, 456);
}

TEST(IntegrationAnimation, SpeedKeysBetweenSteps) {
    struct Case {
        const char* key;
        const char* speed;
    };
    // The default speed is 5: "+" and "-" move it by one, a digit sets it directly. The key is
    // typed during the first pause, and the screen follows once that step has been drawn.
    const Case cases[] = {{"+", "6"}, {"-", "4"}, {"9", "9"}, {"0", "0"}};
    for (const Case& c : cases) {
        const auto run = RunHeadless(FillForm("X*X", "0", "1", "4") + Choose(2) +
                                     integration_tests::Typed(c.key) + StepScreens(1));
        EXPECT_EQ(TextAtCell(run.Dump("s1"), 71, 22), c.speed) << c.key;
    }
}

// "0" is typed in the first pause, which still runs out on its own, so after 1500 ms step 1 is
// drawn and the second pause waits for a key. "5" both ends that wait and restores the speed,
// which is why step 2 is there only 100 ms later.
TEST(IntegrationAnimation, StepModeLeavesTheSpeedLineWhole) {
    // The step-mode prompt on the bottom console rows covers the upper half of the mid-point
    // rule's speed line; the line is written again with each step ("5" leaves step mode).
    const auto run = RunHeadless(FillForm("X*X", "0", "1", "4") + Choose(1) +
                                 "\"0\" wait 1500 screen waiting \"5\" wait 100 screen stepped");
    EXPECT_EQ(ItemAt(run.Dump("waiting"), 488, 368),
              (GraphicsItem{488, 368, 14, "bios", 1, "Press a key..."}));
    const std::string stepped = run.Dump("stepped");
    EXPECT_EQ(TextAtCell(stepped, 69, 7), "2");
    const auto label = ItemAtCell(stepped, 56, 20);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "Current Speed: ");
    EXPECT_EQ(label->colour, 5);
    EXPECT_EQ(TextAtCell(stepped, 71, 20), "5");
}

// The two runs show the two answers to Esc: a timed pause ends the animation without a question,
// while step mode asks and goes on after N.
TEST(IntegrationAnimation, EscDuringAPauseAborts) {
    // A timed pause: at once, before the first strip is drawn.
    const auto timed =
        RunHeadless(FillForm("X*X", "0", "1", "4") + Choose(1) + "<Esc> wait 5000 screen end");
    const std::string end = timed.Dump("end");
    // The interval counter is still empty, so no step was completed.
    EXPECT_EQ(TextAtCell(end, 69, 7), "");
    const auto prompt = FindItem(end, "Press any key to return...");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->x, 160);

    // Step mode from the second pause on: Esc asks first, N goes on.
    const auto stepped = RunHeadless(FillForm("X*X", "0", "1", "4") + Choose(2) +
                                     "\"0\" wait 1500 screen waiting <Esc> screen asked \"n\" " +
                                     "wait 500 screen next <Esc> \"y\" wait 500 screen end");
    EXPECT_EQ(ItemAt(stepped.Dump("waiting"), 488, 368),
              (GraphicsItem{488, 368, 14, "bios", 1, "Press a key..."}));
    EXPECT_EQ(ItemAt(stepped.Dump("asked"), 0, 384),
              (GraphicsItem{0, 384, 2, "bios", 1, "Abort (Y/N)"}))
        << stepped.Dump("asked");
    // Answering N released the pause, and step 2 was drawn.
    EXPECT_EQ(TextAtCell(stepped.Dump("next"), 69, 7), "2");
    const std::string abortedEnd = stepped.Dump("end");
    // The second Esc came in the pause before step 3, so counter and total stay at step 2.
    EXPECT_EQ(TextAtCell(abortedEnd, 69, 7), "2");
    // Two trapezoids: (0 + 0.0625) / 2 * 0.25 = 0.0078125 and (0.0625 + 0.25) / 2 * 0.25 =
    // 0.0390625 add up to 0.046875.
    EXPECT_EQ(TextAtCell(abortedEnd, 60, 17), " 4.68750000E-0002");
    EXPECT_TRUE(FindItem(abortedEnd, "Press any key to return..."));
}

} // namespace
