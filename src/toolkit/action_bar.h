// The action bar under a checked form: a table of keys, each with its label and its action,
// drawn on row 25 and read by one loop until an action ends it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace toolkit {

// How the action loop ended: the user left (the topic, or the screen), or goes back to the
// form's fields.
enum class ActionEnd { Leave, Corrections };

// What an action leaves the loop to do: read the next key with the screen as it is, draw the
// bar again over a screen the action has redrawn above it, or end.
enum class ActionStep { Stay, DrawBar, Leave, Corrections };

struct BarAction {
    std::string_view key; // the key's name, as the bar shows it and a key script writes it
    std::string_view label;
    std::function<ActionStep()> run;
    bool offered = true; // shown on the bar and accepted now
};

// Clears row 25 and writes, on black, each offered entry's key in yellow and a blank later its
// label in magenta. Entries follow each other from column 1 two blanks apart; one not offered
// keeps its place.
void DrawActionBar(std::span<const BarAction> actions);
// Draws the bar, then reads keys until one names an offered entry (every other key is ignored),
// runs its action and goes on as the action says.
ActionEnd RunActionBar(std::span<const BarAction> actions);

// Alt-C's action: back to the fields.
ActionStep BackToFields();
// Esc's question "Quit (Y/N)" at (col, row) in the console's current colours: Leave on Y or y,
// otherwise Stay.
ActionStep AskQuit(int col, int row);
// The same in green on black: a declined question leaves black on black, which would hide
// the next one.
ActionStep AskQuitInGreen(int col, int row);

} // namespace toolkit
