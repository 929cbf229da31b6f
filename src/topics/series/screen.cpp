// A function screen's procedure: the header, the form and its checks, and the action loop in
// which calculations run, until the user leaves for the series menu.
#include "topics/series/screen.h"

#include <iterator>

#include "help/explanations.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/editor.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace topics::series {

namespace {
namespace colours = platform::colours;
namespace keys = toolkit::keys;

// Takes a function screen from its form through the input check to a loop of key-driven actions,
// and back to the form when corrections are wanted. The FunctionScreen passed in supplies what
// differs between functions: title, argument check, calculation and redraw habit. One SeriesInput
// lives for the whole visit; the form fills it, while the check and the calculations just read it.
// Row 25 is shared by the key lines and the prompt, so each step replaces what the previous one
// left there.
constexpr int SolidFrame = 7;
constexpr int KeyColour = colours::Yellow;
constexpr int ActionColour = colours::Magenta;

// How the action loop ended: Leave closes the whole function screen, Corrections reopens the form
// with the values kept.
enum class ActionEnd { Leave, Corrections };

// The argument check and, independently, at least one term; the messages stay on row 9.
bool CheckInput(const FunctionScreen& screen, const SeriesInput& input) {
    // Both checks are stored before they are combined, so a bad argument does not hide the message
    // about the terms; joining the calls with && would.
    const bool argumentValid = screen.checkArgument(input.argument);
    const bool termsValid = input.termCount > 0;
    if (!termsValid) {
        toolkit::ShowMessage(54, 9, colours::Black, colours::LightRed, 0, "No terms");
    }
    toolkit::ClearLineFrom(1, 25);
    return argumentValid && termsValid;
}

// Waits for Esc, Alt-S, Alt-H or Alt-C; every other key is ignored.
void ReadActionKey(bool& extended, int& code) {
    // Extended codes and plain characters are separate sets, so the flag decides which codes
    // count. On return a plain key can be nothing but Esc, and an extended one is Alt-S, Alt-H or
    // Alt-C; RunActionLoop relies on this.
    do {
        toolkit::ReadKeyEx(extended, code);
    } while (extended ? code != keys::AltS && code != keys::AltH && code != keys::AltC
                      : code != keys::Esc);
}

ActionEnd RunActionLoop(const FunctionScreen& screen, const SeriesInput& input) {
    for (;;) {
        if (screen.redrawEveryPass) {
            // This must come before the key line, because it clears the whole screen. Without it,
            // the last calculation stays visible beside the keys.
            DrawSeriesHeader(screen.title);
        }
        ShowActionKeys();
        bool extended = false;
        int code = 0;
        ReadActionKey(extended, code);
        if (!extended) {
            return ActionEnd::Leave;
        }
        if (code == keys::AltC) {
            return ActionEnd::Corrections;
        }
        if (code == keys::AltH) {
            ShowExplanation(screen.kind);
        } else {
            // Alt-S is the one key left here. The input is not changed, so pressing it again
            // repeats the same calculation.
            screen.calculate(input.argument, input.termCount);
        }
    }
}
} // namespace

void DrawSeriesHeader(std::string_view title) {
    platform::console::SetTextBackground(colours::Black);
    platform::console::SetTextColour(colours::Black);
    platform::console::ClearScreen();
    toolkit::DrawFrame(SolidFrame, 5, 1, 74, 5, colours::LightGreen);
    toolkit::WriteCentred(3, title);
    toolkit::WriteAt(5, 8, colours::Black, colours::LightMagenta, "Z");
    // The gap between the brackets is columns 8 to 19, the 12 characters of ArgumentLength; the
    // terms field below has 3, from column 54, where "No terms" also starts.
    toolkit::WriteAt(7, 8, colours::Black, colours::White, "[            ]");
    toolkit::WriteAt(45, 8, colours::Black, colours::LightMagenta, "# Terms");
    toolkit::WriteAt(53, 8, colours::Black, colours::White, "[   ]");
}

void ShowInputKeys() {
    // Columns are set by hand from the text widths, so a longer text means moving the entries
    // after it.
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", KeyColour},
        {5, "Exit", ActionColour},
        {11, "Alt-H", KeyColour},
        {17, "Help", ActionColour},
        {23, "\x11\xCD\xBE", KeyColour}, // the Enter key
        {27, "Enter", ActionColour},
        {34, "\x18\x19\x1A\x1B", KeyColour}, // the four arrows
        {39, "Other Field", ActionColour},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

// The keys named here must stay in step with those that ReadActionKey lets through.
void ShowActionKeys() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", KeyColour},      {5, "Exit", ActionColour},    {11, "Alt-H", KeyColour},
        {17, "Help", ActionColour}, {23, "Alt-C", KeyColour},     {29, "Corrections", ActionColour},
        {42, "Alt-S", KeyColour},   {48, "Series", ActionColour},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

void ShowExplanation(int kind) {
    if (kind == LnKind) {
        help::ShowLnExplanation();
    } else if (kind == ExpKind) {
        help::ShowExpExplanation();
    } else {
        // Sine and cosine share one page, and so would a kind that is neither LnKind nor ExpKind.
        help::ShowTrigExplanation();
    }
}

void RunFunctionScreen(const FunctionScreen& screen) {
    // Declared outside the loop so that a refused input or Alt-C returns to the form with the
    // typed values still in place.
    SeriesInput input;
    DrawSeriesHeader(screen.title);
    for (;;) {
        if (!EditSeriesInput(screen.kind, input)) {
            return;
        }
        if (!CheckInput(screen, input)) {
            // CheckInput has just cleared row 25 for this prompt; the refusal on row 9 stays
            // readable until a key is pressed.
            toolkit::WaitAnyKey(1, 25, colours::Black, colours::Yellow,
                                "Press any key to continue...");
            continue;
        }
        if (RunActionLoop(screen, input) == ActionEnd::Leave) {
            return;
        }
    }
}

} // namespace topics::series
