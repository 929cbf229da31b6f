// The field editor: typed characters flash as a block and then show white on light grey,
// Backspace erases in blue, and the key that ended the edit is handed back to the form.
#include <algorithm>
#include <string_view>

#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/editor.h"
#include "toolkit/keys.h"

namespace toolkit {

namespace console = platform::console;
namespace colours = platform::colours;

namespace {
constexpr int MaxWorkingLength = 80;
constexpr int MaxClearLength = 60;
constexpr char FullBlock = static_cast<char>(219);
constexpr int BlockFlashMs = 100;
constexpr std::string_view Blanks =
    "                                                            "; // MaxClearLength
static_assert(Blanks.size() == MaxClearLength);

bool IsControlKey(int c) { return c == keys::Backspace || c == keys::Enter || c == keys::Esc; }

void WriteAtCursor(int col, int row, std::string_view text) {
    console::MoveCursor(col, row);
    console::Write(text);
}

// The part of text written from col that lies before fieldEnd, the first column past the
// field: a typed character's trailing blank and the erasing blanks stop at the field's edge.
void WriteInField(int col, int row, int fieldEnd, std::string_view text) {
    const auto room = static_cast<std::size_t>(std::max(fieldEnd - col, 0));
    WriteAtCursor(col, row, text.substr(0, room));
}
} // namespace

void EditField(int col, int row, int maxLen, const CodeSet& exitKeys, bool& extExit, int& key,
               const CodeSet& allowed, std::string& value) {
    char text[MaxWorkingLength];
    int length = 0;
    const int limit = std::min(maxLen, MaxWorkingLength);
    const int fieldEnd = col + limit;
    bool going = true;
    bool escaped = false;

    extExit = false;
    key = 0;
    console::SetTextBackground(colours::Black);
    console::SetTextColour(colours::Black);
    WriteAtCursor(col, row, " ");
    int cursorCol = col + 1; // the console cursor: after the last cell the editor wrote
    while (!escaped && going && !extExit) {
        while (!console::KeyPressed()) {
        }
        const int c = console::ReadKey();
        if (c == 0 && console::KeyPressed()) {
            const int scan = console::ReadKey();
            key = scan;
            extExit = exitKeys.Contains(scan);
        } else if (IsControlKey(c)) {
            console::SetTextColour(colours::Green);
            if (c == keys::Esc) {
                key = keys::Esc;
                escaped = true;
            } else if (c == keys::Backspace) {
                console::SetTextBackground(colours::Blue);
                console::SetTextColour(colours::Red);
                WriteInField(cursorCol, row, fieldEnd, " ");
                length = std::max(length - 1, 0);
                WriteAtCursor(col + length, row, " ");
                console::MoveCursor(col + length, row);
                cursorCol = col + length;
            } else {
                going = false;
            }
        } else if (allowed.Contains(c)) {
            going = length < limit;
            if (going) {
                const char typed[2] = {static_cast<char>(c), ' '};
                console::SetTextBackground(colours::LightGrey);
                console::SetTextColour(colours::White);
                WriteAtCursor(col + length, row, std::string_view(&FullBlock, 1));
                console::Delay(BlockFlashMs);
                WriteInField(col + length, row, fieldEnd, std::string_view(typed, 2));
                cursorCol = std::min(col + length + 2, fieldEnd);
                text[length++] = static_cast<char>(c);
            }
        }
    }

    if (!CancelKeys.Contains(key) && length > 0) {
        value.assign(text, static_cast<std::size_t>(length));
    }
    console::MoveCursor(col, row);
    console::SetTextBackground(colours::Black);
    const int clearLength = std::clamp(maxLen, 0, MaxClearLength);
    console::Write(Blanks.substr(0, static_cast<std::size_t>(clearLength)));
    console::SetTextColour(colours::Yellow);
    WriteInField(col, row, fieldEnd, value);
    console::SetTextBackground(colours::Black);
    console::SetTextColour(colours::LightGrey);
}

} // namespace toolkit
