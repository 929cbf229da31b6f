// The field editor: typed characters flash as a block and then show white on light grey,
// Backspace erases in blue, and the key that ended the edit is handed back to the form.
#include <algorithm>
#include <string_view>

#include "platform/console.h"
#include "toolkit/editor.h"
#include "toolkit/keys.h"

namespace toolkit {

namespace console = platform::console;

namespace {
constexpr int MaxWorkingLength = 80;
constexpr int MaxClearLength = 60;
constexpr char FullBlock = static_cast<char>(219);
constexpr int BlockFlashMs = 100;
constexpr std::string_view Blanks =
    "                                                            ";   // MaxClearLength
static_assert(Blanks.size() == MaxClearLength);

bool IsControlKey(int c) { return c == keys::Backspace || c == keys::Enter || c == keys::Esc; }

void WriteAtCursor(int col, int row, std::string_view text) {
    console::MoveCursor(col, row);
    console::Write(text);
}
} // namespace

void EditField(int col, int row, int maxLen, const CodeSet& exitKeys, bool& extExit, int& key,
               const CodeSet& allowed, std::string& value) {
    char text[MaxWorkingLength];
    int length = 0;
    const int limit = std::min(maxLen, MaxWorkingLength);
    bool going = true;
    bool escaped = false;

    extExit = false;
    key = 0;
    console::SetTextBackground(0);
    console::SetTextColour(0);
    WriteAtCursor(col, row, " ");
    while (!escaped && going && !extExit) {
        while (!console::KeyPressed()) {
        }
        const int c = console::ReadKey();
        if (c == 0 && console::KeyPressed()) {
            const int scan = console::ReadKey();
            key = scan;
            extExit = exitKeys.Contains(scan);
        } else if (IsControlKey(c)) {
            console::SetTextColour(2);
            if (c == keys::Esc) {
                key = keys::Esc;
                escaped = true;
            } else if (c == keys::Backspace) {
                console::SetTextBackground(1);
                console::SetTextColour(4);
                console::Write(" ");
                length = std::max(length - 1, 0);
                WriteAtCursor(col + length, row, " ");
                console::MoveCursor(col + length, row);
            } else {
                going = false;
            }
        } else if (allowed.Contains(c)) {
            going = length < limit;
            if (going) {
                const char typed[2] = {static_cast<char>(c), ' '};
                console::SetTextBackground(7);
                console::SetTextColour(15);
                WriteAtCursor(col + length, row, std::string_view(&FullBlock, 1));
                console::Delay(BlockFlashMs);
                WriteAtCursor(col + length, row, std::string_view(typed, 2));
                text[length++] = static_cast<char>(c);
            }
        }
    }

    if (!CancelKeys.Contains(key) && length > 0) {
        value.assign(text, static_cast<std::size_t>(length));
    }
    console::MoveCursor(col, row);
    console::SetTextBackground(0);
    const int clearLength = std::clamp(maxLen, 0, MaxClearLength);
    console::Write(Blanks.substr(0, static_cast<std::size_t>(clearLength)));
    console::MoveCursor(col, row);
    console::SetTextColour(14);
    console::Write(value);
    console::SetTextBackground(0);
    console::SetTextColour(7);
}

} // namespace toolkit
