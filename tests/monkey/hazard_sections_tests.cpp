// The graphics sections' own hazards, through the whole program with every check of the
// monkey: letters and numbers beyond every range in the sorting entry, and very long runs of
// Down, which slow the sorting and searching animations down to their longest pause.
#include <gtest/gtest.h>

#include <string>

#include "monkey/checked_run.h"
#include "support/dump_reader.h"

namespace {
using monkey::CheckedRun;

const std::string Sorting = "<Down> <Down> <Down> <Down> <Enter> wait 2000 ";
const std::string Searching = "<Up> <Up> <Enter> wait 2000 ";

std::string Repeated(const std::string& key, int times) {
    std::string keys;
    for (int i = 0; i < times; ++i) {
        keys += key + " ";
    }
    return keys;
}

TEST(SortingEntry, LettersAndNumbersBeyondEveryRangeAreRefusedAndTheSortRuns) {
    // Beyond 40, beyond 16 bits (65537 is 1 in 16 bits), beyond 32 bits, beyond the singles, a
    // fraction, letters after digits, and nothing at all.
    const char* const refused[] = {
        "abc", "12abc", "65537", "-65535", "4294967297", "1E40", "99999999999999999999",
        "4.5", "+-3",   "",      "0",      "41"};
    std::string keys = Sorting + "\"1\" <F1> ";
    for (const char* entry : refused) {
        keys.append("\"").append(entry).append("\" <Enter> wait 10 ");
    }
    keys += "screen refused ";
    for (int value = 16; value >= 1; --value) {
        keys.append("\"").append(std::to_string(value)).append("\" <Enter> ");
    }
    keys += "wait 1000000 screen sorted";
    const auto run = CheckedRun("entries", keys);
    ASSERT_TRUE(run.screens.count("refused") && run.screens.count("sorted"));
    const std::string& before = run.screens.at("refused");
    EXPECT_TRUE(testing_support::FindItem(before, "PLEASE ENTER 16 INTEGERS FROM 1 TO 40"));
    EXPECT_TRUE(testing_support::FindItem(before, "invalid"));
    EXPECT_FALSE(testing_support::ItemAt(before, 24, 7 * 19)) << "no value was taken";
    // The cost table of the sixteen values typed after them, in reverse order: 120 compares
    // and 8 swaps of 256.
    const std::string& sorted = run.screens.at("sorted");
    EXPECT_TRUE(testing_support::FindItem(sorted, "HIT ANY KEY TO CONTINUE")) << sorted;
    EXPECT_EQ(testing_support::TextOf(testing_support::ItemAt(sorted, 424, 171)), "  0.4688");
    EXPECT_EQ(testing_support::TextOf(testing_support::ItemAt(sorted, 424, 209)), "  0.0313");
}

TEST(LongRunsOfDown, SlowTheSortingAnimationToItsLongestPause) {
    // Each Down lengthens the pause by a quarter of the starting one (700 ms at the rating of
    // 5 the headless host measures) up to 32767 ms: the speed figure stops at 9 - 32767 div 700.
    for (const int downs : {60, 120}) {
        const auto run = CheckedRun(std::to_string(downs) + " Downs",
                                    Sorting + "\"8\" <F2> wait 3000 " + Repeated("<Down>", downs) +
                                        "screen slow <F1> wait 5000 screen stopped");
        ASSERT_TRUE(run.screens.count("slow") && run.screens.count("stopped")) << downs;
        EXPECT_EQ(
            testing_support::TextOf(testing_support::ItemAt(run.screens.at("slow"), 584, 456)),
            "-37")
            << downs << "\n"
            << run.screens.at("slow");
        EXPECT_TRUE(testing_support::FindItem(run.screens.at("stopped"),
                                              "SELECT THE METHOD YOU WISH TO USE"))
            << downs;
    }
}

TEST(LongRunsOfDown, LeaveEveryScreenOfTheSearchingSectionWorking) {
    // Downs in the menu, the input choice, before every word and the token, and during the
    // search: the words take none of them, and the search still finds its token.
    const std::string downs = Repeated("<Down>", 30);
    std::string keys = Searching + downs + "\"1\" " + downs + "<F1> ";
    for (char word = 'A'; word <= 'P'; ++word) {
        keys += downs + "\"" + std::string(1, word) + "\" <Enter> ";
    }
    // The animation polls a few times between its steps: fifteen Downs are all read by it.
    keys += "wait 500 screen list " + downs + "\"K\" <Enter> " + Repeated("<Down>", 15);
    const auto run = CheckedRun("searching", keys + "wait 1000000 screen searched");
    ASSERT_TRUE(run.screens.count("list") && run.screens.count("searched"));
    for (char word = 'A'; word <= 'P'; ++word) {
        EXPECT_EQ(testing_support::TextOf(
                      testing_support::ItemAt(run.screens.at("list"), 32, 57 + (word - 'A') * 19)),
                  std::string(1, word));
    }
    const std::string& searched = run.screens.at("searched");
    EXPECT_TRUE(testing_support::FindItem(searched, "TOKEN IS FOUND")) << searched;
    EXPECT_TRUE(testing_support::FindItem(searched, "Press any key to continue ...")) << searched;
}

} // namespace
