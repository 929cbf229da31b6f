// What one visit to the searching section keeps: the word list, the token, the bounds of the
// part still searched, the comparison counter and the pace of the animation.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace topics::search {

constexpr int WordCount = 16;
constexpr int MaxWordLength = 20;

struct SearchSession {
    std::array<std::string, WordCount + 1> Words; // slots 1..16; slot 0 unused
    std::string Token;
    int Lo = 1; // bounds of the part still searched, both slots included
    int Hi = WordCount;
    int TokenRow = 0; // slot beside which the token shows, 0 before it is first shown
    int Compares = 0;
    int Pause = 0;     // ms; every animation step waits Pause or a quarter of it
    int PauseStep = 0; // ms added or removed by one arrow key
    int InitialPause = 0;
    int InitialStep = 0;
};

// The text with a to z turned into capitals (other characters as they are), cut to its first
// MaxWordLength characters.
std::string UpperWord(std::string_view text);

// Sorts Words[1..16] ascending by character codes (a proper beginning of a word is the
// smaller), exchanging neighbours until a pass exchanges none.
void SortWordList(SearchSession& session);

} // namespace topics::search
