// The yes/no question and the waits for any key on the text and the graphics screen. Over the
// graphics screen the question and the wait put back what they covered when they go.
#include "toolkit/prompts.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/metrics.h"
#include "toolkit/screen.h"
#include "toolkit/transient.h"

namespace toolkit {

namespace console = platform::console;

namespace {
constexpr int LastCol = 80;
} // namespace

int TakeKey() {
    const int code = console::ReadKey();
    if (code == 0) {
        console::ReadKey();
    }
    return code;
}

bool AskYesNo(int col, int row, std::string_view prompt) {
    const std::uint32_t kept = KeepUnder(col, LastCol, row);
    console::MoveCursor(col, row);
    console::Write(prompt);
    // An extended key is a refusal; its scan code must not reach whatever reads next.
    const int answer = TakeKey();
    ClearPrompt(col, row, kept);
    return answer != 'Y' && answer != 'y';
}

void WaitAnyKey(int col, int row, int bg, int fg, std::string_view text) {
    const std::uint32_t kept = KeepUnder(col, LastCol, row);
    WriteAt(col, row, bg, fg, text);
    TakeKey();
    ClearPrompt(col, row, kept);
}

void WaitKeyGraphics(int col, int row, int /*bg*/, int /*fg*/, std::string_view text) {
    platform::graph::DrawText(col * CharWidth, row * CharHeight, text);
    TakeKey();
}

} // namespace toolkit
