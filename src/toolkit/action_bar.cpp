// The action bar's one loop: the keys of its table on row 25, the key read until it names an
// offered entry, and that entry's action.
#include "toolkit/action_bar.h"

#include <cassert>
#include <cstddef>
#include <optional>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "toolkit/key_bar.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace colours = platform::colours;

namespace {
// DrawActionBar sizes its item array from this, two items for each action, so raise it before
// giving a bar more entries.
constexpr std::size_t MaxActions = 8;

// Whether the key ReadKeyEx gave is the one named.
bool IsKey(std::string_view name, bool extended, int code) {
    const std::optional<platform::KeyStroke> key = platform::keys::KeyByName(name);
    // The key of each offered entry must be a name that KeyByName knows, because the next line
    // dereferences the result.
    assert(key.has_value());
    // A named key with code 0 is an extended one and is compared by scan code. Testing the code as
    // well keeps an ordinary key from matching an extended one that has the same number.
    return extended ? key->code == 0 && key->scan == code : key->code != 0 && key->code == code;
}

// Waits for the key of an offered entry; its index.
std::size_t ReadAction(std::span<const BarAction> actions) {
    for (;;) {
        bool extended = false;
        int code = 0;
        ReadKeyEx(extended, code);
        // The first match wins, so of two offered entries with the same key the earlier one runs.
        // The offered flags are read again for every key.
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i].offered && IsKey(actions[i].key, extended, code)) {
                return i;
            }
        }
    }
}
} // namespace

void DrawActionBar(std::span<const BarAction> actions) {
    assert(actions.size() <= MaxActions);
    KeyHelp items[2 * MaxActions] = {};
    int count = 0;
    int col = 1;
    for (const BarAction& action : actions) {
        // With key "F1" and label "Help" at column 1, the label starts at 1 + 2 + 1 = 4 and the
        // next entry at 4 + 4 + 2 = 10.
        const int labelCol = col + static_cast<int>(action.key.size()) + 1;
        if (action.offered) {
            items[count++] = {col, action.key, colours::Yellow};
            items[count++] = {labelCol, action.label, colours::Magenta};
        }
        // Advancing outside the if is what keeps the place of an entry that is not offered.
        col = labelCol + static_cast<int>(action.label.size()) + 2;
    }
    DrawKeyBar(items, count);
}

ActionEnd RunActionBar(std::span<const BarAction> actions) {
    DrawActionBar(actions);
    for (;;) {
        switch (actions[ReadAction(actions)].run()) {
        case ActionStep::Stay:
            break;
        case ActionStep::DrawBar:
            DrawActionBar(actions);
            break;
        case ActionStep::Leave:
            return ActionEnd::Leave;
        case ActionStep::Corrections:
            return ActionEnd::Corrections;
        }
    }
}

ActionStep BackToFields() { return ActionStep::Corrections; }

ActionStep AskQuit(int col, int row) {
    // AskYesNo gives true when the question is declined, hence Stay on true.
    return AskYesNo(col, row, "Quit (Y/N)") ? ActionStep::Stay : ActionStep::Leave;
}

ActionStep AskQuitInGreen(int col, int row) {
    // Both colours are set before asking because the question is written in the current ones.
    platform::console::SetTextBackground(colours::Black);
    platform::console::SetTextColour(colours::Green);
    return AskQuit(col, row);
}

} // namespace toolkit
