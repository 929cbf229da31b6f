// Filling the word list (typed or at random) and reading the token.
#pragma once

#include "topics/search/session.h"

namespace topics::search {

// Asks for typed (F1) or random (F2) words and fills Words[1..16]; the screen is cleared and
// waiting keys are dropped afterwards.
void ChooseWordInput(SearchSession& session);
// Sixteen words typed without echo, each shown in capitals once Enter ends it.
void EnterWords(SearchSession& session);
// Sixteen words of 1 to 20 random capitals.
void RandomWords(SearchSession& session);
// Shows the list, reads the token with its echo, then shows the list with the token at slot 1.
void EnterToken(SearchSession& session);

} // namespace topics::search
