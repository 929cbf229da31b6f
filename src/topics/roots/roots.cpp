// The root-finding topic: the form, its check, and the action bar, until the user quits.
#include "topics/roots/roots.h"

#include "toolkit/editor.h"
#include "topics/roots/form.h"

namespace topics::roots {

bool Plotted = false;

void RunRootFinding() {
    EnterRootForm();
    for (;;) {
        if (!EditRootForm()) {
            return;
        }
        ValidateRootInput();
        if (!Form.Valid) {
            // From column 52 the prompt ends in column 79: further right it would scroll.
            toolkit::WaitAnyKey(52, 25, 0, 14, "Press any key to continue...");
            continue;
        }
        DrawActionBar();
        Plotted = false;
        if (RunActionLoop() == ActionEnd::Quit) {
            return;
        }
    }
}

} // namespace topics::roots
