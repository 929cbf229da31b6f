// Number conversion whatever the locale, and the random generator.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "platform/system.h"
#include "support/virtual_pc.h"

namespace {

TEST(TextToNumber, AcceptsTheFormsOfTheFieldsOnly) {
    struct Case {
        const char* text;
        std::optional<float> single;
    };
    // The upper limit is tested from both sides: 3.4028234E38 still reads as the largest single,
    // 1E39 is refused. Underflow is no error: 1E-60 is accepted and becomes 0.
    const float largest = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"0", 0.0f},
        {"-2.5", -2.5f},
        {"+3", 3.0f},
        {" 7 ", 7.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1E3", 1000.0f},
        {"1e-3", 0.001f},
        {"-1.5E+2", -150.0f},
        {"0.1", 0.1f},
        {"1E-60", 0.0f},
        {"3.4028234E38", largest},
        {"1E39", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1E", std::nullopt},
        {"--1", std::nullopt},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x10", std::nullopt},
        {"INF", std::nullopt},
        {"nan", std::nullopt},
        {"1 2", std::nullopt},
        {"E5", std::nullopt},
    };
    // Under the German locale the C library's own conversions expect a decimal comma, yet 0.1 must
    // still be read and 1,5 still be refused.
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        const bool have = std::setlocale(LC_ALL, locale) != nullptr;
        if (!have) {
            continue; // the decimal-comma locale may be missing; "C" always runs
        }
        for (const Case& c : cases) {
            EXPECT_EQ(platform::TextToSingle(c.text), c.single) << c.text << " in " << locale;
            // 1E39 fits a double but not a single, so it is the one text on which the two
            // functions must disagree.
            EXPECT_EQ(platform::TextToReal(c.text).has_value(),
                      c.single.has_value() || std::string(c.text) == "1E39")
                << c.text << " in " << locale;
        }
    }
    // The locale belongs to the whole process and would otherwise carry over into later tests.
    std::setlocale(LC_ALL, "C");
}

TEST(TextToNumber, WholeNumbers) {
    struct Case {
        const char* text;
        std::optional<long> value;
    };
    const Case cases[] = {{"42", 42},
                          {" -7", -7},
                          {"+3", 3},
                          {"1.0", std::nullopt},
                          {"", std::nullopt},
                          {"+-1", std::nullopt},
                          {"12a", std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(platform::TextToInt(c.text), c.value) << c.text;
    }
}

TEST(Random, StaysBelowNAndRepeatsForASeed) {
    testing_support::VirtualPc pc;
    platform::SeedRandom(1234);
    std::vector<int> first;
    std::vector<int> counts(10, 0);
    for (int i = 0; i < 1000; ++i) {
        const int r = platform::RandomBelow(10);
        // The range is asserted before r is used as an index into the ten counters.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        ++counts[r];
        first.push_back(r);
    }
    // An even spread gives each value about 100 of the 1000 draws; 50 leaves room for chance.
    for (int count : counts) {
        EXPECT_GT(count, 50); // every value comes up
    }
    platform::SeedRandom(1234);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(platform::RandomBelow(10), first[i]);
    }
    // No number lies below 0, so a bound of 0 has its own fixed answer.
    EXPECT_EQ(platform::RandomBelow(0), 0);
}

} // namespace
