// Words in capitals cut to twenty characters, and the list sorted by character codes.
#include <gtest/gtest.h>

#include <string>

#include "topics/search/session.h"

namespace {
namespace search = topics::search;

TEST(UpperWord, CapitalsOnlyForSmallLettersAndCutToTwenty) {
    struct Case {
        const char* typed;
        const char* held;
    };
    // The code above 127 is split from the "B" after it because B is a hex digit: in one literal,
    // \xe4B would be read as a single longer escape.
    const Case cases[] = {
        {"apple", "APPLE"},
        {"MiXeD 12-z{", "MIXED 12-Z{"}, // only a to z change
        {"", ""},
        {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRST"}, // 25 typed, 20 kept
        {"\xe4"
         "b",
         "\xe4"
         "B"}, // a code above 127 stays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(search::UpperWord(c.typed), c.held) << c.typed;
    }
}

TEST(SortWordList, AscendingByCodesWithPrefixFirstAndRepeatsKept) {
    search::SearchSession session;
    const char* const words[] = {"PEAR", "APPLE", "",  "APP", "ZEBRA", "APPLE", "Z",    "\xe4",
                                 "B",    "AB",    "A", "PEA", "9",     "~",     "PEAR", "M"};
    // Slots run from 1 while the array starts at 0, hence k - 1. Both arrays hold 16 words, so
    // WordCount must not exceed 16.
    for (int k = 1; k <= search::WordCount; ++k) {
        session.words[k] = words[k - 1];
    }
    search::SortWordList(session);
    // The last two places pin unsigned comparison: "~" is 126 and \xe4 is 228. Compared as signed
    // characters, \xe4 would be negative and land right after the empty word.
    const char* const sorted[] = {"",  "9",   "A",    "AB",   "APP", "APPLE", "APPLE", "B",
                                  "M", "PEA", "PEAR", "PEAR", "Z",   "ZEBRA", "~",     "\xe4"};
    for (int k = 1; k <= search::WordCount; ++k) {
        EXPECT_EQ(session.words[k], sorted[k - 1]) << "slot " << k;
    }
}

} // namespace
