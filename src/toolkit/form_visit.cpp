// The loop of a form topic's visit: form pass, check, action bar.
#include "toolkit/form_visit.h"

#include "platform/colours.h"
#include "toolkit/prompts.h"

namespace toolkit {

void RunFormVisit(const std::function<bool()>& edit, const std::function<bool()>& check,
                  const CheckPrompt& prompt, const std::function<ActionEnd()>& act) {
    for (;;) {
        if (!edit()) {
            return;
        }
        if (!check()) {
            WaitAnyKey(prompt.col, 25, platform::colours::Black, platform::colours::Yellow,
                       prompt.text);
            continue;
        }
        if (act() == ActionEnd::Leave) {
            return;
        }
    }
}

} // namespace toolkit
