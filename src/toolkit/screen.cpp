// Text writes in a colour pair, cleared lines, messages with a beep, and key reading. A message
// that erases itself over the graphics screen puts back what it covered.
#include "toolkit/screen.h"

#include <algorithm>

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/screen_memory.h"
#include "toolkit/transient.h"

namespace toolkit {

namespace colours = platform::colours;
namespace console = platform::console;

namespace {
constexpr std::size_t MaxWriteLength = 80;
constexpr std::size_t MaxEraseLength = 60;
constexpr std::string_view Blanks =
    "                                                            "; // MaxEraseLength
static_assert(Blanks.size() == MaxEraseLength);

constexpr int BeepHz = 430;
constexpr int BeepMs = 250;
} // namespace

void WriteAt(int col, int row, int bg, int fg, std::string_view text) {
    console::MoveCursor(col, row);
    console::SetTextBackground(bg);
    console::SetTextColour(fg);
    console::Write(text.substr(0, MaxWriteLength));
    console::SetTextColour(colours::Green);
    console::SetTextBackground(colours::Black);
}

void WriteCentred(int row, std::string_view text) {
    text = text.substr(0, MaxWriteLength);
    // Texts of 79 or 80 characters would give column 0, which the console ignores.
    const int col = std::max(1, (80 - static_cast<int>(text.size())) / 2);
    WriteAt(col, row, colours::Black, colours::White, text);
}

void ClearLineFrom(int col, int row) {
    console::MoveCursor(col, row);
    console::SetTextBackground(colours::Black);
    console::SetTextColour(colours::Black);
    console::ClearToLineEnd();
}

void ClearScreenBlack() {
    console::SetTextBackground(colours::Black);
    console::SetTextColour(colours::Black);
    console::ClearScreen();
}

void ShowMessage(int col, int row, int bg, int fg, int ms, std::string_view text) {
    text = text.substr(0, MaxWriteLength);
    const std::uint32_t kept =
        ms == 0 ? 0 : KeepUnder(col, col + static_cast<int>(text.size()) - 1, row);
    WriteAt(col, row, bg, fg, text);
    Beep();
    if (ms == 0) {
        return;
    }
    console::Delay(ms);
    if (kept != 0) {
        // All of it goes, however long it is, and what it covered comes back.
        platform::screen::RestoreCells(kept);
        console::MoveCursor(col, row);
        return;
    }
    console::MoveCursor(col, row);
    console::Write(Blanks.substr(0, std::min(text.size(), MaxEraseLength)));
}

void Beep() {
    console::SpeakerOn(BeepHz);
    console::Delay(BeepMs);
    console::SpeakerOff();
}

void ReadKeyEx(bool& extended, int& code) {
    code = console::ReadKey();
    extended = code == 0;
    if (extended) {
        code = console::ReadKey();
    }
}

} // namespace toolkit
