// Filling the word list and reading the token: typed words without echo, the token with its
// echo, the 20-character cut, Backspace, ignored extended keys, random words, and the keys the
// option menu and the input choice pass over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario.h"

namespace {
using search_scenario::ItemAt;
using search_scenario::RunSection;
using search_scenario::Shown;
using testing_support::GraphicsItems;

// Both key strings pick "1" in the option menu; F1 then chooses typing one's own words and F2 a
// random list.
const char* const ToTyping = "wait 1500 \"1\" <F1> ";
// A std::string, because the tests append string literals to it with +, which two character
// pointers would not allow.
const std::string ToRandom = "wait 1500 \"1\" <F2> ";

TEST(WordEntry, TypedWithoutEchoAndShownInCapitals) {
    // Seven of the sixteen words, so the section is still waiting for the eighth when the script
    // runs out. The first screen is taken halfway through "pear", where an echo would show. The
    // others try Backspace within a word, extended keys between letters, 25 letters of which a to
    // t are kept, characters without a capital form, an empty word, and Backspace with nothing
    // typed yet.
    const std::string words = "\"pe\" screen typing \"ar\" <Enter> "
                              "\"kiwx\" <Backspace> \"i\" <Enter> "
                              "\"ki\" <Left> <F3> \"wi\" <Enter> "
                              "\"abcdefghijklmnopqrstuvwxy\" <Enter> "
                              "\"a-b 1{~\" <Enter> "
                              "<Enter> "
                              "<Backspace> \"z\" <Enter> ";
    const auto visit = RunSection(ToTyping + words + "screen typed");
    const std::string typing = visit.screens.at("typing");
    // An ASSERT, since the checks below index the first item.
    ASSERT_EQ(GraphicsItems(typing).size(), 2u) << "only the two prompts:\n" << typing;
    EXPECT_EQ(GraphicsItems(typing)[0].text,
              "Please enter 16 words (maxlength 20) separated by CARRIAGE RETURNS");
    EXPECT_EQ(GraphicsItems(typing)[0].colour, 14);
    EXPECT_EQ(ItemAt(typing, 4, 4).text, "Any word longer than 20 letters will be truncated.");

    const std::string typed = visit.screens.at("typed");
    const char* const shown[] = {"PEAR",    "KIWI", "KIWI", "ABCDEFGHIJKLMNOPQRST",
                                 "A-B 1{~", "",     "Z"};
    // Word k stands on row k + 7, so the seven words fill rows 8 to 14.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(ItemAt(typed, 3, k + 7).text, shown[k - 1]) << "word " << k;
        // The empty sixth word leaves no item in its cell, which ItemAt reports as colour -1.
        EXPECT_EQ(ItemAt(typed, 3, k + 7).colour, shown[k - 1][0] ? 14 : -1) << "word " << k;
    }
}

// Lists each item on a text row as "column:text ", from cells 8 pixels wide and 19 high: an item
// at x 88, y 437 gives 11 on row 23. Unlike ItemAt, it reveals separate or leftover items across
// the row.
std::string RowText(const std::string& dump, int row) {
    std::string text;
    for (const auto& item : GraphicsItems(dump)) {
        if (item.y == row * 19) {
            text += std::to_string(item.x / 8) + ":" + item.text + " ";
        }
    }
    return text;
}

TEST(TokenEntry, EchoedCharacterByCharacterAndRewrittenAfterBackspace) {
    const auto visit = RunSection(
        ToRandom + "wait 5 screen prompt \"kiwx\" screen t1 <Backspace> screen t2 \"i\" <Left> "
                   "<F1> screen t3 <Enter> screen list",
        5, 3);
    const std::string prompt = visit.screens.at("prompt");
    EXPECT_EQ(ItemAt(prompt, 4, 1).text, "Here is the list of words.");
    EXPECT_EQ(ItemAt(prompt, 4, 20).text,
              "Please enter the word (maxlength 20) that is to be sought");
    EXPECT_EQ(ItemAt(prompt, 4, 20).colour, 15);
    EXPECT_EQ(ItemAt(prompt, 4, 21).colour, 15);
    // The row starts empty, so whatever it shows later comes from the token's keys.
    EXPECT_EQ(RowText(prompt, 23), "");
    // The first character at column 11, each in yellow.
    EXPECT_EQ(RowText(visit.screens.at("t1"), 23), "11:k 12:i 13:w 14:x ");
    EXPECT_EQ(ItemAt(visit.screens.at("t1"), 14, 23).colour, 14);
    // Backspace clears from the last character kept and writes the token again, over the
    // echoes of its first characters.
    EXPECT_EQ(RowText(visit.screens.at("t2"), 23), "11:kiw ");
    EXPECT_EQ(ItemAt(visit.screens.at("t2"), 11, 23).colour, 14);
    // Left and F1 add nothing. With "kiw" kept in columns 11 to 13, the new "i" lands in column
    // 14, where the erased "x" stood.
    EXPECT_EQ(RowText(visit.screens.at("t3"), 23), "11:kiw 14:i ");
    const std::string list = visit.screens.at("list");
    // The echo keeps the letters as typed; beside the list the token appears in capitals.
    EXPECT_EQ(ItemAt(list, 34, 6).text, "KIWI");
    EXPECT_EQ(ItemAt(list, 34, 6).colour, 15);
}

TEST(TokenEntry, TwentyCharactersKeptAndEchoed) {
    // Types 22 letters, a to v, two more than are kept.
    const auto visit = RunSection(ToRandom + "\"abcdefghijklmnopqrstuv\" screen long <Enter> "
                                             "screen list",
                                  5, 3);
    const std::string longToken = visit.screens.at("long");
    // The twentieth letter falls in column 11 + 19 = 30; "u" and "v" would have come in columns 31
    // and 32.
    EXPECT_EQ(ItemAt(longToken, 30, 23).text, "t");
    EXPECT_EQ(ItemAt(longToken, 31, 23).colour, -1);
    EXPECT_EQ(ItemAt(longToken, 32, 23).colour, -1);
    EXPECT_EQ(ItemAt(visit.screens.at("list"), 34, 6).text, "ABCDEFGHIJKLMNOPQRST");
}

// Returns the words in the order drawn, read before the token is entered. When searched is given,
// it also receives the list from the end screen, in the order the search used. The Enter in the
// script gives an empty token, which is enough to run the search to its end.
std::vector<std::string> RandomList(long seed, std::vector<std::string>* searched = nullptr) {
    const auto visit = RunSection("wait 1500 \"1\" <F2> wait 5 screen words <Enter> "
                                  "wait 100000 screen end",
                                  5, seed);
    std::vector<std::string> words;
    for (int k = 1; k <= 16; ++k) {
        const auto item = ItemAt(visit.screens.at("words"), 4, k + 2);
        // EXPECT, because a gtest ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(item.colour, 3) << "word " << k;
        words.push_back(item.text);
        if (searched != nullptr) {
            searched->push_back(ItemAt(visit.screens.at("end"), 6, k + 5).text);
        }
    }
    return words;
}

TEST(RandomWords, SixteenWordsOfOneToTwentyCapitalsThenSorted) {
    std::vector<std::string> searched;
    std::vector<std::string> words = RandomList(11, &searched);
    for (const std::string& word : words) {
        // A word missing from the screen reads as "" and fails here as well.
        EXPECT_GE(word.size(), 1u) << word;
        EXPECT_LE(word.size(), 20u) << word;
        EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
    }
    // Sorting the drawn words here gives an independent copy of the order the section should have
    // produced, repeated words included.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(searched, words);
    // Each call runs the section afresh, so the two lists differ through the seed alone.
    EXPECT_NE(RandomList(12), RandomList(11)) << "another seed, another list";
}

TEST(SectionMenus, OtherKeysRedrawTheScreen) {
    // The first four keys go to the option menu, where F1 has no meaning yet; the last three go to
    // the input choice that "1" opens.
    const auto visit = RunSection("wait 1500 \"x\" \"5\" <Alt-N> <F1> screen menu "
                                  "\"1\" wait 5 screen first <F3> \"q\" <F10> wait 5 screen again");
    // Alt-N's scan code is the code of "1": it must not start a run.
    const std::string menu = visit.screens.at("menu");
    // Shown puts the colour number before the text, so one comparison checks both.
    EXPECT_EQ(Shown(menu, 4, 2), "13 Select one of the following options");
    EXPECT_EQ(Shown(menu, 7, 6), "11 Binary Search = 1");
    EXPECT_EQ(Shown(menu, 7, 8), "12 Exit          = 0");
    // The input choice: first in magenta, redrawn in yellow after a key other than F1 or F2.
    const std::string first = visit.screens.at("first");
    EXPECT_EQ(Shown(first, 7, 12), "5 Would you like to create your own input,");
    EXPECT_EQ(Shown(first, 7, 14), "5 or shall I make a nice random selection for you ?");
    EXPECT_EQ(Shown(first, 7, 17), "14 F1 = select       F2 = random");
    const std::string again = visit.screens.at("again");
    EXPECT_EQ(Shown(again, 7, 12), "14 Would you like to create your own input,");
    EXPECT_EQ(Shown(again, 7, 14), "14 or shall I make a nice random selection for you ?");
}

} // namespace
