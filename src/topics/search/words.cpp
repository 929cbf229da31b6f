// Words held in capitals and the list sorted by neighbour exchanges.
#include <utility>

#include "topics/search/session.h"

namespace topics::search {

std::string UpperWord(std::string_view text) {
    std::string word(text.substr(0, MaxWordLength));
    for (char& c : word) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return word;
}

void SortWordList(SearchSession& session) {
    // std::string compares its characters as unsigned codes, as the list is ordered.
    bool sorted = false;
    while (!sorted) {
        sorted = true;
        for (int k = 1; k < WordCount; ++k) {
            if (session.words[k] > session.words[k + 1]) {
                std::swap(session.words[k], session.words[k + 1]);
                sorted = false;
            }
        }
    }
}

} // namespace topics::search
