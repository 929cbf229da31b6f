// The input choice, the typed and the random words, and the token entry. Extended keys typed
// into a word or the token are ignored; ordinary keys other than Enter and Backspace are kept.
#include "topics/search/input.h"

#include <string>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/system.h"
#include "toolkit/keys.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "toolkit/section_frame.h"
#include "topics/search/screen.h"

namespace topics::search {

namespace console = platform::console;
namespace graph = platform::graph;
namespace colours = platform::colours;
namespace keys = toolkit::keys;

namespace {
constexpr int TokenEchoCol = 11;
constexpr int TokenEchoRow = 23;

// The question in magenta first, in the yellow its key line leaves after a wrong key.
constexpr toolkit::InputQuestion InputChoice{
    "Would you like to create your own input,", "or shall I make a nice random selection for you ?",
    toolkit::Redraw::ColourLeft, "F1 = select       F2 = random"};

// The next ordinary key code; both codes of an extended key are read and passed over.
int ReadOrdinaryKey() {
    for (;;) {
        const int code = console::ReadKey();
        if (code != 0) {
            return code;
        }
        console::ReadKey();
    }
}

// Edits one word from the keyboard until Enter: Backspace removes its last character, other
// codes are appended while it is shorter than MaxWordLength. onChange sees each change.
template <typename OnChange> std::string ReadWord(OnChange onChange) {
    std::string word;
    for (int code = ReadOrdinaryKey(); code != keys::Enter; code = ReadOrdinaryKey()) {
        if (code == keys::Backspace) {
            if (!word.empty()) {
                word.pop_back();
            }
            onChange(word, false);
        } else if (static_cast<int>(word.size()) < MaxWordLength) {
            word.push_back(static_cast<char>(code));
            onChange(word, true);
        }
    }
    return word;
}
} // namespace

void ChooseWordInput(SearchSession& session) {
    toolkit::ChooseSectionInput(
        InputChoice, [&session] { EnterWords(session); }, [&session] { RandomWords(session); });
}

void EnterWords(SearchSession& session) {
    graph::ClearDevice();
    CellText({4, 3}, colours::Yellow,
             "Please enter 16 words (maxlength 20) separated by CARRIAGE RETURNS");
    CellText({4, 4}, colours::Yellow, "Any word longer than 20 letters will be truncated.");
    for (int count = 1; count <= WordCount; ++count) {
        session.words[count] = UpperWord(ReadWord([](const std::string&, bool) {}));
        CellText({3, count + 7}, colours::Yellow, session.words[count]);
    }
}

void RandomWords(SearchSession& session) {
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    platform::Randomize();
    for (int k = 1; k <= WordCount; ++k) {
        const int length = platform::RandomBelow(MaxWordLength) + 1;
        std::string word;
        for (int i = 0; i < length; ++i) {
            word.push_back(Letters[static_cast<std::size_t>(platform::RandomBelow(26))]);
        }
        session.words[k] = word;
    }
}

void EnterToken(SearchSession& session) {
    CellText({4, 1}, colours::Yellow, "Here is the list of words.");
    for (int k = 1; k <= WordCount; ++k) {
        CellText({4, k + 2}, colours::Cyan, session.words[k]);
    }
    CellText({4, 20}, colours::White, "Please enter the word (maxlength 20) that is to be sought");
    CellText({4, 21}, colours::White, "Any word longer than 20 letters will be truncated.");
    // Each typed character is echoed in its own cell; after Backspace the token is rewritten.
    session.token = ReadWord([](const std::string& token, bool added) {
        const int n = static_cast<int>(token.size());
        if (added) {
            CellText({n + TokenEchoCol - 1, TokenEchoRow}, colours::Yellow, token.substr(n - 1));
        } else {
            toolkit::ClearGraphRows((n + TokenEchoCol) * toolkit::CharWidth,
                                    TokenEchoRow * toolkit::CharHeight);
            CellText({TokenEchoCol, TokenEchoRow}, colours::Yellow, token);
        }
    });
    session.token = UpperWord(session.token);
    graph::ClearDevice();
    DrawWordList(session, 1, WordCount);
    ShowToken(session, 1);
}

} // namespace topics::search
