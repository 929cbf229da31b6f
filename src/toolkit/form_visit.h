// One visit of a form topic: the pass over the form's fields, the check of what was typed and,
// once it passes, the action bar, again and again until the user leaves.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/action_bar.h"

namespace toolkit {

// The wait after a failed check: text at (col, 25), yellow on black, until a key.
struct CheckPrompt {
    int col;
    std::string_view text;
};

// Edits the form with edit() until it returns false (the user quit). After each pass check()
// judges the input: a refusal waits with prompt and the form is edited again; an input that
// passes goes to act(), the action bar, whose Leave ends the visit.
void RunFormVisit(const std::function<bool()>& edit, const std::function<bool()>& check,
                  const CheckPrompt& prompt, const std::function<ActionEnd()>& act);

} // namespace toolkit
