// The section through the real program: the welcome and the method menu, the sort screen of
// every method, every method run to its cost table, and the keys during a run.
#include <gtest/gtest.h>

#include <string>

#include "sort_support.h"
#include "support/dump_reader.h"
#include "support/headless_run.h"

namespace {
using namespace sorting_tests;
using testing_support::FindItem;
using testing_support::ItemAt;
using testing_support::ItemAtCell;
using testing_support::RunHeadless;

const std::string Enter = "<Down> <Down> <Down> <Down> <Enter> ";
// The welcome lasts two seconds; the menu reads its key after it.
const std::string ToMenu = Enter + "wait 2000 ";
const std::string SortedLine = "\"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\" <Enter> ";
// Far beyond the longest run at the starting pace: the screen after it is the cost table.
const std::string UntilTheTable = "wait 50000000 ";

void ExpectItem(const std::string& dump, int col, int row, const std::string& text, int colour) {
    const auto item = ItemAtCell(dump, col, row);
    ASSERT_TRUE(item) << "nothing at (" << col << ", " << row << "), wanted " << text;
    EXPECT_EQ(item->text, text) << "at (" << col << ", " << row << ")";
    EXPECT_EQ(item->colour, colour) << text;
}

TEST(SortSection, WelcomeMenuAndItsKeys) {
    const auto run = RunHeadless(Enter + "screen welcome wait 2000 screen menu \"x\" screen again "
                                         "<F3> \"9\" wait 1 screen nine \"0\" wait 1 screen back");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const std::string welcome = run.Dump("welcome");
    const auto title = ItemAtCell(welcome, 15, 12);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "WELCOME TO THE SECTION ON SORTING");
    EXPECT_EQ(title->font, "triplex");
    EXPECT_EQ(title->size, 3);
    EXPECT_EQ(title->colour, 9);
    ExpectItem(welcome, 15, 16, "PC Speed Rating (SR Units) is", 10);
    ExpectItem(welcome, 49, 16, "5", 11); // the headless clock measures the smallest rating

    const std::string menu = run.Dump("menu");
    ExpectItem(menu, 4, 2, "SELECT THE METHOD YOU WISH TO USE", 5);
    const char* const lines[] = {
        "SELECTION SORT              = 1", "IMPROVED SELECTION SORT     = 2",
        "INSERTION SORT              = 3", "BUBBLESORT                  = 4",
        "COCKTAIL SHAKER             = 5", "SHELLSORT                   = 6",
        "IMPROVED BUBBLESORT         = 7", "QUICKSORT                   = 8"};
    for (int i = 0; i < 8; ++i) {
        ExpectItem(menu, 7, 6 + 2 * i, lines[i], 11);
    }
    ExpectItem(menu, 7, 22, "EXIT                        = 0", 12);
    // A key that is not a digit draws the menu again, its title now in light red.
    ExpectItem(run.Dump("again"), 4, 2, "SELECT THE METHOD YOU WISH TO USE", 12);
    // "9" brings the menu back as it was first drawn; "0" leaves for the main menu.
    ExpectItem(run.Dump("nine"), 4, 2, "SELECT THE METHOD YOU WISH TO USE", 5);
    EXPECT_EQ(run.Dump("back").rfind("mode: text\n", 0), 0u);
}

TEST(SortSection, TypedEntryEditsWithBackspaceAndEndsOnTheBreakKey) {
    const auto run = RunHeadless(ToMenu + "\"1\" <F1> \"4\" <Backspace> \"7\" <Enter> \"12\" "
                                          "screen typing <Ctrl-Break>");
    EXPECT_EQ(run.status, 255);
    const std::string dump = run.Dump("typing");
    ExpectItem(dump, 3, 7, "7", 5);
    ExpectItem(dump, 4, 4, "PLEASE ENTER 16 INTEGERS FROM 1 TO 40", 9);
    EXPECT_FALSE(ItemAtCell(dump, 3, 8)) << "the second number is not taken before its Enter";
}

TEST(SortSection, SortScreenOfEveryMethod) {
    struct Case {
        const char* title;
        const char* second;
    };
    const Case cases[] = {{"SELECTION SORT", "SWAPS: "},     {"IMPROVED SELECTION SORT", "SWAPS:"},
                          {"INSERTION SORT", "MOVES: "},     {"BUBBLESORT", "SWAPS: "},
                          {"COCKTAIL SHAKER", "SWAPS:"},     {"SHELLSORT", "SWAPS:"},
                          {"IMPROVED BUBBLESORT", "SWAPS:"}, {"QUICKSORT", "SWAPS:"}};
    std::string script = ToMenu;
    for (int method = 1; method <= 8; ++method) {
        // The screen as drawn, before the first counters; F1 then stops the run.
        const std::string number = std::to_string(method);
        script += "\"" + number + "\" wait 1 screen choice" + number + " <F2> wait 1 screen sort" +
                  number + " <F1> wait 1 ";
    }
    const auto run = RunHeadless(script);
    EXPECT_EQ(run.status, 0) << run.stderrText;
    for (int method = 1; method <= 8; ++method) {
        const Case& c = cases[method - 1];
        const std::string choice = run.Dump("choice" + std::to_string(method));
        ExpectItem(choice, 7, 12, "WOULD YOU LIKE TO CREATE YOUR OWN INPUT ? ", 5);
        ExpectItem(choice, 7, 14, "OR SHALL I MAKE A NICE RANDOM SELECTION FOR YOU ?", 5);
        ExpectItem(choice, 7, 17, "F1 = SELECT         F2 = RANDOM", 14);
        const std::string dump = run.Dump("sort" + std::to_string(method));
        SCOPED_TRACE(c.title);
        const auto title = ItemAt(dump, 0, 8);
        const auto compares = ItemAt(dump, 540, 8);
        const auto second = ItemAt(dump, 540, 27);
        const auto help = ItemAt(dump, 0, 456);
        ASSERT_TRUE(title && compares && second && help);
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(title->colour, 14);
        EXPECT_EQ(compares->text, "COMPARES:");
        EXPECT_EQ(second->text, c.second);
        EXPECT_EQ(second->colour, 5);
        EXPECT_EQ(help->text,
                  "F1 to stop   UP-Arrow to speed up   DOWN-Arrow to slow down     Speed =  5");
        EXPECT_EQ(help->colour, 14);
    }
}

TEST(SortSection, TheInputChoiceIsDrawnAgainInItsOwnColours) {
    // Unlike the menu's title, the question keeps magenta after keys other than F1 and F2.
    const auto run = RunHeadless(ToMenu + "\"1\" \"x\" <F3> wait 1 screen again");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const std::string again = run.Dump("again");
    ExpectItem(again, 7, 12, "WOULD YOU LIKE TO CREATE YOUR OWN INPUT ? ", 5);
    ExpectItem(again, 7, 14, "OR SHALL I MAKE A NICE RANDOM SELECTION FOR YOU ?", 5);
    ExpectItem(again, 7, 17, "F1 = SELECT         F2 = RANDOM", 14);
}

TEST(SortSection, EveryMethodRunsToItsCostTable) {
    // Selection sort on random data, the others on the sixteen values typed in order.
    std::string script = ToMenu + "\"1\" <F2> " + UntilTheTable + "screen costs1 <Enter> ";
    for (int method = 2; method <= 8; ++method) {
        const std::string number = std::to_string(method);
        script += "\"" + number + "\" <F1> " + SortedLine + UntilTheTable + "screen costs" +
                  number + " <Enter> ";
    }
    const auto run = RunHeadless(script + "\"0\"");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    struct Case {
        const char* name;
        const char* compares;
        const char* swaps;
    };
    const Case cases[] = {
        {"SELECTION SORT", "  0.4688", nullptr}, // always 120 comparisons
        {"IMPROVED SELECTION SORT", "  0.5625", "  0.0000"},
        {"INSERTION SORT", "  0.0586", "  0.0000"}, // 15 comparisons
        {"BUBBLESORT", "  0.0586", "  0.0000"},
        {"COCKTAIL SHAKER", "  0.0586", "  0.0000"},
        {"SHELL SORT", "  0.1523", "  0.0000"}, // 39 comparisons
        {"IMPROVED BUBBLESORT", "  0.0586", "  0.0000"},
    };
    for (int method = 1; method <= 7; ++method) {
        const Case& c = cases[method - 1];
        SCOPED_TRACE(c.name);
        const std::string dump = run.Dump("costs" + std::to_string(method));
        ExpectItem(dump, 32, 5, c.name, 12);
        ExpectItem(dump, 21, 7, "average case      worst case       actual case  ", 12);
        ExpectItem(dump, 12, 9, "Compares", 12);
        ExpectItem(dump, 12, 11, "Swaps", 12);
        for (const int row : {9, 11}) {
            ExpectItem(dump, 24, row, "O(N*N)     ", 12);
            ExpectItem(dump, 41, row, "O(N*N)     ", 12);
            ExpectItem(dump, 61, row, " *", 12);
            ExpectItem(dump, 64, row, "(N*N)", 12);
        }
        ExpectItem(dump, 53, 9, c.compares, 12);
        if (c.swaps != nullptr) {
            ExpectItem(dump, 53, 11, c.swaps, 12);
        }
        ExpectItem(dump, 28, 20, "HIT ANY KEY TO CONTINUE", 12);
    }
    // The quicksort's wider table: 195 comparisons and 30 swaps on sorted data.
    const std::string quick = run.Dump("costs8");
    ExpectItem(quick, 34, 5, "QUICKSORT", 12);
    ExpectItem(quick, 18, 7, "average case      worst case       actual case  ", 12);
    ExpectItem(quick, 9, 9, "Compares", 12);
    ExpectItem(quick, 9, 11, "Swaps", 12);
    for (const int row : {9, 11}) {
        ExpectItem(quick, 19, row, "O(N(log(N))", 12);
        ExpectItem(quick, 37, row, "O(N*N)     ", 12);
        ExpectItem(quick, 58, row, " *", 12);
        ExpectItem(quick, 61, row, "(N * log(N))", 12);
    }
    ExpectItem(quick, 50, 9, "  3.0469", 12);
    ExpectItem(quick, 50, 11, "  0.4688", 12);
    ExpectItem(quick, 27, 20, "HIT ANY KEY TO CONTINUE", 12);
}

TEST(SortSection, AnExtendedKeyAtTheCostTableLeavesNothingForTheMenu) {
    // Their scan codes are those of "0", "1" and "2": left waiting, the menu would leave the
    // section or start a method.
    const std::string keys[] = {"Alt-B", "Alt-N", "Alt-M"};
    std::string script = ToMenu;
    for (const std::string& key : keys) {
        script += "\"1\" <F2> " + UntilTheTable + "<" + key + "> wait 1 screen after" + key + " ";
    }
    const auto run = RunHeadless(script + "\"0\"");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    for (const std::string& key : keys) {
        const std::string dump = run.Dump("after" + key);
        ExpectItem(dump, 4, 2, "SELECT THE METHOD YOU WISH TO USE", 5);
        EXPECT_FALSE(FindItem(dump, "F1 = SELECT")) << key;
    }
}

TEST(SortSection, ArrowsChangeTheSpeedFigureAndF1StopsWithoutATable) {
    const std::string reverse = "\"16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\" <Enter> ";
    const auto run = RunHeadless(
        ToMenu + "\"4\" <F1> " + reverse + "wait 20000 <Down> <Down> <Down> <Down> <Down> <Down> " +
        "wait 60000 screen slow <F1> wait 1 screen stopped " +
        // A second run: four Up presses bring the pause to 0.
        "\"4\" <F1> " + reverse + "wait 20000 <Up> <Up> <Up> <Up> wait 50 screen fast <F1> " +
        "wait 50000000 screen later");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const auto slow = ItemAt(run.Dump("slow"), 584, 456);
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->text, "-1");
    EXPECT_EQ(slow->colour, 2);
    const auto fast = ItemAt(run.Dump("fast"), 584, 456);
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->text, "9");
    // F1 goes straight back to the menu, and no cost table comes after it.
    ExpectItem(run.Dump("stopped"), 4, 2, "SELECT THE METHOD YOU WISH TO USE", 5);
    ExpectItem(run.Dump("later"), 4, 2, "SELECT THE METHOD YOU WISH TO USE", 5);
    EXPECT_FALSE(FindItem(run.Dump("later"), "HIT ANY KEY TO CONTINUE"));
}

} // namespace
