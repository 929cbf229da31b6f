// The binary search through the section's screens: the middles compared, the counter, the
// found and not-found ends with their colours and the beep, repeated words, and F1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"

namespace {
using search_scenario::ItemAt;
using search_scenario::RunSection;
using search_scenario::Shows;

// Sixteen words typed in small letters, one of them 25 characters long. Sorted they are
// ABCDEFGHIJKLMNOPQRST, APPLE, BANANA, CHERRY, DATE, FIG, GRAPE, KIWI (the eighth), LEMON,
// MANGO, MELON, NUT, OLIVE, PEAR, QUINCE, ZEBRA.
const char* const TypedWords[] = {
    "pear",  "apple",  "zebra", "mango",  "kiwi",  "fig",    "grape",
    "lemon", "cherry", "date",  "banana", "olive", "quince", "abcdefghijklmnopqrstuvwxy",
    "melon", "nut"};
const char* const SortedWords[] = {"ABCDEFGHIJKLMNOPQRST",
                                   "APPLE",
                                   "BANANA",
                                   "CHERRY",
                                   "DATE",
                                   "FIG",
                                   "GRAPE",
                                   "KIWI",
                                   "LEMON",
                                   "MANGO",
                                   "MELON",
                                   "NUT",
                                   "OLIVE",
                                   "PEAR",
                                   "QUINCE",
                                   "ZEBRA"};

std::string WordKeys(const char* const (&words)[16]) {
    std::string keys;
    for (const char* word : words) {
        keys.append("\"").append(word).append("\" <Enter> ");
    }
    return keys;
}

// Into a run from the option menu, the typed words, the token; the keys after follow the
// token's Enter.
std::string SearchKeys(const char* const (&words)[16], const std::string& token,
                       const std::string& after) {
    return std::string("wait 1500 \"1\" <F1> ") + WordKeys(words) + "\"" + token + "\" <Enter> " +
           after;
}

// From the token's Enter to the middle of the first "COMPARE THESE TWO." pause, and from
// there to the same moment of the next halving (Pause 2800 ms at speed rating 5).
constexpr int FirstCompareMs = 12600;
constexpr int HalvingMs = 17505;

std::string CompareScreens(int count) {
    std::string keys = "wait " + std::to_string(FirstCompareMs) + " screen compare1 ";
    for (int i = 2; i <= count; ++i) {
        keys += "wait " + std::to_string(HalvingMs) + " screen compare" + std::to_string(i) + " ";
    }
    return keys + "wait 100000 screen end <Enter> \"0\"";
}

TEST(BinarySearch, MiddlesComparedAndTheEnd) {
    struct Case {
        const char* token;
        const char* held;         // the token as it shows, in capitals
        std::vector<int> middles; // slot beside which each comparison is made
        const char* message;
        int messageColour;
        int foundSlot; // 0: not present
    };
    const Case cases[] = {
        // Equal to the first word (typed with 25 letters, cut to 20): found by the end check.
        {"abcdefghijklmnopqrstuvwxy",
         "ABCDEFGHIJKLMNOPQRST",
         {8, 4, 2},
         "TOKEN IS FOUND            ",
         3,
         1},
        {"Zebra", "ZEBRA", {8, 12, 14, 15}, "TOKEN IS FOUND            ", 3, 16},
        {"kiwi", "KIWI", {8}, "TOKEN IS FOUND            ", 10, 8},
        {"melon", "MELON", {8, 12, 10, 11}, "TOKEN IS FOUND            ", 10, 11},
        {"a", "A", {8, 4, 2}, "TOKEN IS NOT PRESENT", 4, 0},
        {"", "", {8, 4, 2}, "TOKEN IS NOT PRESENT", 4, 0},
        {"zz", "ZZ", {8, 12, 14, 15}, "TOKEN IS NOT PRESENT", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("token \"") + c.token + "\"");
        const int count = static_cast<int>(c.middles.size());
        const auto visit = RunSection(SearchKeys(TypedWords, c.token, CompareScreens(count)));
        EXPECT_TRUE(visit.endedInText);
        for (int i = 1; i <= count; ++i) {
            const std::string screen = visit.screens.at("compare" + std::to_string(i));
            const int row = c.middles[static_cast<std::size_t>(i - 1)] + 5;
            EXPECT_EQ(ItemAt(screen, 1, 23).text, "COMPARE THESE TWO.           ") << i;
            EXPECT_EQ(ItemAt(screen, 2, row).text, "--> ") << i;
            EXPECT_EQ(ItemAt(screen, 27, row).text, " <--") << i;
            EXPECT_EQ(ItemAt(screen, 34, row).text, c.held) << i;
            EXPECT_EQ(ItemAt(screen, 71, 8).text, std::to_string(i - 1)) << "before the count";
        }
        const std::string end = visit.screens.at("end");
        EXPECT_EQ(ItemAt(end, 1, 23).text, c.message);
        EXPECT_EQ(ItemAt(end, 1, 23).colour, c.messageColour);
        EXPECT_EQ(ItemAt(end, 71, 8).text, std::to_string(count));
        EXPECT_EQ(ItemAt(end, 71, 8).colour, 14);
        // The arrows point at the word found; the token stays beside the last word compared
        // unless the end check found it at the other bound.
        const int tokenSlot = c.foundSlot != 0 ? c.foundSlot : c.middles.back();
        for (int slot = 1; slot <= 16; ++slot) {
            const bool found = slot == c.foundSlot;
            EXPECT_EQ(ItemAt(end, 2, slot + 5).text, found ? "--> " : "") << "slot " << slot;
            EXPECT_EQ(ItemAt(end, 27, slot + 5).colour, found ? 2 : -1) << "slot " << slot;
            EXPECT_EQ(ItemAt(end, 34, slot + 5).text, slot == tokenSlot ? c.held : "")
                << "slot " << slot;
        }
        if (c.foundSlot != 0) {
            EXPECT_EQ(ItemAt(end, 34, c.foundSlot + 5).colour, 15);
        }
        EXPECT_EQ(visit.tones, c.foundSlot == 0 ? std::vector<int>{430} : std::vector<int>{});
    }
}

TEST(BinarySearch, EndScreenShowsTheSortedListAndTheKeyPrompt) {
    const auto visit = RunSection(SearchKeys(TypedWords, "kiwi", "wait 100000 screen end"));
    const std::string end = visit.screens.at("end");
    for (int slot = 1; slot <= 16; ++slot) {
        EXPECT_EQ(ItemAt(end, 6, slot + 5).text, SortedWords[slot - 1]) << "slot " << slot;
        EXPECT_EQ(ItemAt(end, 6, slot + 5).colour, 3) << "slot " << slot;
    }
    EXPECT_EQ(ItemAt(end, 25, 24).text, "Press any key to continue ...");
    EXPECT_EQ(ItemAt(end, 25, 24).colour, 3);
    EXPECT_EQ(ItemAt(end, 1, 24).text, "") << "the key-help line is gone";
    EXPECT_EQ(ItemAt(end, 60, 8).text, "COMPARES : ");
    EXPECT_EQ(ItemAt(end, 6, 3).text, "LIST");
    EXPECT_EQ(ItemAt(end, 34, 3).text, "TOKEN");
}

TEST(BinarySearch, RepeatedWordFoundInTheMiddleAndAgainAtTheBound) {
    const char* const same[] = {"echo", "echo", "echo", "echo", "echo", "echo", "echo", "echo",
                                "echo", "echo", "echo", "echo", "echo", "echo", "echo", "echo"};
    const auto visit = RunSection(SearchKeys(same, "ECHO", "wait 100000 screen end <Enter> \"0\""));
    const std::string end = visit.screens.at("end");
    EXPECT_EQ(ItemAt(end, 71, 8).text, "1");
    // Found at slot 8 by the first comparison, then shown once more beside Hi = 16.
    EXPECT_EQ(ItemAt(end, 1, 23).text, "TOKEN IS FOUND            ");
    EXPECT_EQ(ItemAt(end, 1, 23).colour, 3);
    EXPECT_EQ(ItemAt(end, 2, 21).text, "--> ");
    EXPECT_EQ(ItemAt(end, 34, 21).text, "ECHO");
    EXPECT_EQ(ItemAt(end, 2, 13).text, "");
    EXPECT_EQ(ItemAt(end, 34, 13).text, "");
    EXPECT_TRUE(visit.tones.empty());
}

TEST(BinarySearch, F1StopsTheRunAtOnce) {
    // F1 is taken at the poll after "THIS IS THE MIDDLE." of the first halving.
    const auto visit =
        RunSection(SearchKeys(TypedWords, "zebra", "wait 9000 <F1> wait 10 screen menu \"0\""));
    const std::string menu = visit.screens.at("menu");
    EXPECT_TRUE(Shows(menu, "Select one of the following options"));
    EXPECT_FALSE(Shows(menu, "LIST"));
    EXPECT_FALSE(Shows(menu, "COMPARE THESE TWO.           "));
    EXPECT_TRUE(visit.tones.empty());
    EXPECT_TRUE(visit.endedInText);
}

TEST(BinarySearch, ArrowKeysMoveTheSpeedFigure) {
    struct Case {
        const char* keys; // typed during the first halving, one taken per poll
        const char* figure;
    };
    const Case cases[] = {
        {"\"x\"", "5"}, // swallowed
        {"<Up>", "6"},
        {"<Up> <Up> <Up> <Up>", "9"},
        {"<Down> <Down>", "3"},
    };
    for (const Case& c : cases) {
        // The screen follows the poll that takes the last key.
        const auto visit = RunSection(
            SearchKeys(TypedWords, "zebra", std::string("wait 3000 ") + c.keys + " screen s"));
        const auto figure = ItemAt(visit.screens.at("s"), 74, 24);
        EXPECT_EQ(figure.text, c.figure) << c.keys;
        EXPECT_EQ(figure.colour, 4) << c.keys;
    }
}

TEST(BinarySearch, AboveRating3500TheStepIsOneMillisecond) {
    // Speed rating 4000: Pause 14000 div 4000 = 3 ms, and the step at least 1 ms (3 div 4 would
    // be 0), as in the sorting section: the figure is 9 - 3. 20 ms after the token the first
    // halving has shown its counters.
    const auto visit = RunSection(SearchKeys(TypedWords, "zebra", "wait 20 screen s"), 4000);
    EXPECT_EQ(ItemAt(visit.screens.at("s"), 74, 24).text, "6");
}

} // namespace
