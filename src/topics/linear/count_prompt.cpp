// The prompt for the number of equations: one key, echoed between the brackets, accepted at
// once when it is a digit 2 to 7.
#include <string>

#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/screen.h"
#include "topics/linear/editor.h"

namespace topics::linear {

namespace {
constexpr int AnswerOffset = 28; // the blank between the brackets
} // namespace

int AskEquationCount(int col, int row) {
    namespace colours = platform::colours;
    toolkit::WriteAt(col, row, colours::Black, colours::LightMagenta,
                     "Number of Equations (2..7) [ ]");
    platform::console::MoveCursor(col + AnswerOffset, row);
    for (;;) {
        // Each code on its own: an extended key is its 0 and then its scan code.
        const int c = platform::console::ReadKey();
        if (c >= 32 && c <= 126) {
            toolkit::WriteAt(col + AnswerOffset, row, colours::Black, colours::Green,
                             std::string(1, static_cast<char>(c)));
            platform::console::MoveCursor(col + AnswerOffset, row);
        }
        if (c >= '0' + MinEquations && c <= '0' + MaxEquations) {
            return c - '0';
        }
        toolkit::Beep();
    }
}

} // namespace topics::linear
