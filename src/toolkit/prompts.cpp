// The yes/no question and the waits for any key on the text and the graphics screen.
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/editor.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace console = platform::console;

namespace {
// Takes one key, both codes of an extended one.
void TakeKey() {
    if (console::ReadKey() == 0) {
        console::ReadKey();
    }
}
} // namespace

bool AskYesNo(int col, int row, std::string_view prompt) {
    console::MoveCursor(col, row);
    console::Write(prompt);
    const int answer = console::ReadKey();
    ClearLineFrom(col, row);
    return answer != 'Y' && answer != 'y';
}

void WaitAnyKey(int col, int row, int bg, int fg, std::string_view text) {
    WriteAt(col, row, bg, fg, text);
    TakeKey();
    ClearLineFrom(col, row);
}

void WaitKeyGraphics(int col, int row, int /*bg*/, int /*fg*/, std::string_view text) {
    platform::graph::DrawText(col * CharWidth, row * CharHeight, text);
    TakeKey();
}

} // namespace toolkit
