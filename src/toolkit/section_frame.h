// The frame the two graphics sections share: the welcome that fixes the pace of a visit, the
// digit menu with its loop of runs, and the question whether the user types the data or takes
// a random selection. Each section brings its own texts; positions are graphics text cells.
#pragma once

#include <span>
#include <string_view>

#include "toolkit/arrow_pace.h"

namespace toolkit {

// How a screen drawn again after a wrong key colours its first texts: in their own colour
// each time, or in the colour the pass before left.
enum class Redraw { OwnColour, ColourLeft };

// The title at cell (4, 2); option k (1..) at cell (7, 4 + 2k) in light cyan; the exit line
// ("... = 0") two rows below the last option, in light red.
struct DigitMenu {
    std::string_view title;
    int titleColour;
    Redraw titleRedraw;
    std::span<const std::string_view> options;
    std::string_view exit;
};

// The two question lines at cells (7, 12) and (7, 14) in magenta, the key line at (7, 17) in
// yellow.
struct InputQuestion {
    std::string_view first;
    std::string_view second;
    Redraw questionRedraw;
    std::string_view keys;
};

// drawTexts, then a wait of pauseMs; the screen is cleared and the font is back to the
// default. Returns the pace the visit's runs start from.
ArrowPace ShowSectionWelcome(void (*drawTexts)(), int pauseMs);

// Clears the screen and draws the menu until a digit is typed (other keys draw it again);
// returns 0..9 with the screen clear and no key waiting.
int ChooseSectionDigit(const DigitMenu& menu);

// The menu until its exit: a digit 1..options.size() calls run(digit), other digits do nothing.
template <typename Run> void RunSectionMenu(const DigitMenu& menu, Run run) {
    for (int digit = ChooseSectionDigit(menu); digit != 0; digit = ChooseSectionDigit(menu)) {
        if (digit <= static_cast<int>(menu.options.size())) {
            run(digit);
        }
    }
}

// Draws the question until F1 or F2 is pressed (other keys draw it again); true for F1.
bool AskTypedInput(const InputQuestion& question);
// Clears the graphics screen and drops the waiting keys, as every stage of a section ends.
void EndSectionStage();

// The question, then typed() for F1 or random() for F2, then EndSectionStage.
template <typename Typed, typename Random>
void ChooseSectionInput(const InputQuestion& question, Typed typed, Random random) {
    if (AskTypedInput(question)) {
        typed();
    } else {
        random();
    }
    EndSectionStage();
}

} // namespace toolkit
