// Step pacing for the animations, on the text screen and the graphics screen alike: the
// prompt goes through the console, which the BIOS shows in either mode. On the graphics
// screen the prompt puts back what it covered when it goes.
#include "toolkit/pacing.h"

#include <cstdint>
#include <string_view>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/screen_memory.h"
#include "toolkit/keys.h"
#include "toolkit/numeric.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "toolkit/transient.h"

namespace toolkit {

namespace console = platform::console;

namespace {
constexpr int MsPerSpeedStep = 250;
constexpr int MaxSpeed = 9;
constexpr int PromptFg = platform::colours::Yellow;
constexpr int LastCol = 80;

// Green, as a write leaves the console before the question.
constexpr int QuestionFg = platform::colours::Green;
constexpr std::string_view Prompt = "Press a key...";

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Shows the prompt from its column, keeping what it covers to the line end.
std::uint32_t ShowPrompt(int col, int row) {
    const std::uint32_t kept = KeepUnder(col, LastCol, row);
    WriteAt(col, row, platform::colours::Black, PromptFg, Prompt);
    return kept;
}

// Asks the abort question; on the prompt's row the question takes the prompt's place, and the
// prompt comes back whole when the question goes. True when the user aborts.
bool AskAbort(int promptCol, int promptRow, int askCol, int askRow, std::uint32_t& kept) {
    const bool onPromptRow = askRow == promptRow;
    if (onPromptRow) {
        ClearPrompt(promptCol, promptRow, kept);
        console::SetTextColour(QuestionFg);
    }
    const bool aborted = !AskYesNo(askCol, askRow, "Abort (Y/N)");
    if (onPromptRow) {
        kept = ShowPrompt(promptCol, promptRow);
    }
    return aborted;
}
} // namespace

void StepPause(int promptCol, int promptRow, int askCol, int askRow, int& speed, bool& abort) {
    abort = false;
    if (speed == 0) {
        // The prompt is taken away from its column to the line end.
        std::uint32_t kept = ShowPrompt(promptCol, promptRow);
        const int c = console::ReadKey();
        if (c == keys::Esc && AskAbort(promptCol, promptRow, askCol, askRow, kept)) {
            platform::screen::ForgetCells(kept); // the prompt stays with the aborted picture
            abort = true;
            return;
        }
        if (c == '+') {
            speed = 1;
        } else if (IsDigit(c)) {
            speed = c - '0';
        }
        ClearPrompt(promptCol, promptRow, kept);
    } else if (speed >= 1 && speed <= 8) {
        console::Delay((MaxSpeed - speed) * MsPerSpeedStep);
    }
    if (console::KeyPressed()) {
        const int c = console::ReadKey();
        if (c == keys::Esc) {
            abort = true;
        } else if (c == '+') {
            speed = MinInt(speed + 1, MaxSpeed);
        } else if (c == '-') {
            speed = MaxInt(speed - 1, 0);
        } else if (IsDigit(c)) {
            speed = c - '0';
        }
    }
}

} // namespace toolkit
