// The root-finding topic: the form, its check, and the action bar, until the user quits.
#include "topics/roots/roots.h"

#include "platform/colours.h"
#include "toolkit/editor.h"
#include "topics/roots/actions.h"
#include "topics/roots/form.h"

namespace topics::roots {

bool Plotted = false;

void RunRootFinding() {
    RootInput input;
    EnterRootForm();
    for (;;) {
        if (!EditRootForm(input)) {
            return;
        }
        ValidateRootInput(input);
        if (!input.Valid) {
            // From column 52 the prompt ends in column 79: further right it would scroll.
            toolkit::WaitAnyKey(52, 25, platform::colours::Black, platform::colours::Yellow,
                                "Press any key to continue...");
            continue;
        }
        DrawActionBar(input);
        Plotted = false;
        if (RunActionLoop(input) == ActionEnd::Quit) {
            return;
        }
    }
}

} // namespace topics::roots
