// The eight methods' bodies on every input pattern: sorted output holding the same values, no
// slot outside 1..16 touched, and the counters the method's table gives; then the steps a
// person sees for the cases the methods are known by.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "sort_support.h"
#include "topics/sorting/session.h"

namespace {
using namespace sorting_tests;
namespace sorting = topics::sorting;

struct Pattern {
    const char* name;
    Values values;
};

constexpr Values Sorted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr Values Reverse = {16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
constexpr Values Equal = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
constexpr Values Repeats = {12, 3, 39, 3, 27, 12, 1, 40, 27, 8, 3, 19, 12, 1, 33, 8};
constexpr Values LargestFirst = {40, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr Values SmallestLast = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1};

const Pattern Patterns[] = {
    {"sorted", Sorted},
    {"reverse", Reverse},
    {"all equal", Equal},
    {"random with repeats", Repeats},
    {"largest first", LargestFirst},
    {"smallest last", SmallestLast},
};

// Compares / Swaps at the end, where the method's table gives them.
struct Counts {
    int compares;
    int swaps;
};

struct MethodCase {
    int method;
    const char* name;
    std::optional<Counts> sorted, reverse, equal;
};

const MethodCase Methods[] = {
    {sorting::SelectionSort, "selection", Counts{120, 0}, Counts{120, 8}, Counts{120, 0}},
    {sorting::ImprovedSelectionSort, "improved selection", Counts{144, 0}, Counts{144, 8},
     Counts{144, 0}},
    {sorting::InsertionSort, "insertion", Counts{15, 0}, Counts{135, 150}, Counts{15, 0}},
    {sorting::BubbleSort, "bubble", Counts{15, 0}, Counts{120, 120}, Counts{15, 0}},
    {sorting::CocktailShaker, "cocktail shaker", Counts{15, 0}, Counts{120, 120}, Counts{15, 0}},
    {sorting::ShellSort, "shellsort", Counts{39, 0}, Counts{54, 28}, std::nullopt},
    {sorting::ImprovedBubbleSort, "improved bubble", Counts{15, 0}, Counts{135, 120},
     Counts{15, 0}},
    {sorting::QuickSort, "quicksort", Counts{195, 30}, Counts{191, 28}, Counts{15, 0}},
};

// Pairs i < j with values[i] > values[j]: the exchanges of adjacent unequal values a sort
// needs, and the shifts of an insertion sort.
int Inversions(const Values& values) {
    int count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            count += values[i] > values[j];
        }
    }
    return count;
}

TEST(SortMethods, SweepOfEveryMethodOverEveryPattern) {
    for (const MethodCase& m : Methods) {
        for (const Pattern& p : Patterns) {
            SCOPED_TRACE(std::string(m.name) + " on " + p.name);
            const BodyRun run = RunBody(m.method, p.values);
            EXPECT_TRUE(run.completed);
            EXPECT_TRUE(std::is_sorted(run.after.begin(), run.after.end()));
            Values expected = p.values;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(run.after, expected) << "the same values, each as often";
            EXPECT_EQ(run.values.strayAccesses, 0);

            const std::optional<Counts>& table = p.values == Sorted    ? m.sorted
                                                 : p.values == Reverse ? m.reverse
                                                 : p.values == Equal   ? m.equal
                                                                       : std::nullopt;
            if (table) {
                EXPECT_EQ(run.compares, table->compares);
                EXPECT_EQ(run.swaps, table->swaps);
            }
            // Equal values are never exchanged: the adjacent-pair sorts make exactly one
            // exchange per inversion, the insertion sort one shift (one comparison each).
            const int inversions = Inversions(p.values);
            switch (m.method) {
            case sorting::BubbleSort:
            case sorting::CocktailShaker:
            case sorting::ImprovedBubbleSort:
                EXPECT_EQ(run.swaps, inversions);
                EXPECT_EQ(run.values.writes, 2 * run.swaps);
                break;
            case sorting::InsertionSort:
                EXPECT_EQ(run.compares, 15 + inversions);
                break;
            case sorting::SelectionSort:
                EXPECT_EQ(run.compares, 120);
                EXPECT_EQ(run.values.writes, 2 * run.swaps);
                break;
            case sorting::ImprovedSelectionSort:
                EXPECT_EQ(run.compares, 144);
                EXPECT_EQ(run.values.writes, 2 * run.swaps);
                break;
            default:
                break;
            }
        }
    }
}

} // namespace
