// What one visit to the searching section keeps: the word list, the token, the bounds of the
// part still searched, the comparison counter and the pace of the animation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "toolkit/arrow_pace.h"

namespace topics::search {

constexpr int WordCount = 16;
constexpr int MaxWordLength = 20;

struct SearchSession {
    std::array<std::string, WordCount + 1> words; // slots 1..16; slot 0 unused
    std::string token;
    int lo = 1; // bounds of the part still searched, both slots included
    int hi = WordCount;
    int tokenRow = 0; // slot beside which the token shows, 0 before it is first shown
    int compares = 0;
    // 14000 div SpeedRating ms with a step of a quarter of that, set by the welcome screen
    // for the whole visit. The step is 0 on a machine rated above 3500: the arrows then
    // change nothing and the speed figure shows the pause itself.
    toolkit::ArrowPace initialPace;
    toolkit::ArrowPace pace; // reset from initialPace by every run
};

// The text with a to z turned into capitals (other characters as they are), cut to its first
// MaxWordLength characters.
std::string UpperWord(std::string_view text);

// Sorts words[1..16] ascending by character codes (a proper beginning of a word is the
// smaller), exchanging neighbours until a pass exchanges none.
void SortWordList(SearchSession& session);

} // namespace topics::search
