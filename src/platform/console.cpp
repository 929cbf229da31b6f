// The console's cursor, colours, text window and text output. Output goes to the shown screen
// through the cell layer, so once routed through the BIOS it also appears on the graphics screen.
#include "platform/console.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/screen_memory.h"
#include "platform/system.h"

namespace platform::console {

namespace {
ConsoleState& State() { return Pc().console; }
Display& Screen() { return Pc().display; }

// The cursor in absolute 0-based cells.
int Col() { return Screen().cursorCol; }
int Row() { return Screen().cursorRow; }
// Takes absolute 0-based cells and checks nothing; callers pass a cell that is already valid.
void Place(int col, int row) {
    Screen().cursorCol = col;
    Screen().cursorRow = row;
    Touch();
}

// Moves down one row and keeps the column, so a return to the left edge is a separate step. With
// windowBottom 24 the last 0-based row is 23; going below it scrolls the window and leaves the
// cursor on 23.
void NewLine() {
    const ConsoleState& state = State();
    int row = Row() + 1;
    if (row > state.windowBottom - 1) {
        screen::ScrollCells(state.windowLeft - 1, state.windowTop - 1, state.windowRight - 1,
                            state.windowBottom - 1, 1, state.attr);
        // In a window of one row nothing moves: the row is only cleared.
        Pc().overruns.scrolledLines += state.windowBottom > state.windowTop ? 1 : 0;
        row = state.windowBottom - 1;
    }
    Place(Col(), row);
}

// Writes a run of printable characters from the cursor, wrapping at the window's right edge.
void WriteRun(std::string_view run) {
    const ConsoleState& state = State();
    while (!run.empty()) {
        // windowRight is 1-based and Col() 0-based, so the difference counts the cursor's own
        // cell: 79 - 76 leaves cells 76, 77 and 78. The cursor must be inside the window, so that
        // room is at least 1 and each pass uses up some text.
        const int room = state.windowRight - Col();
        const int count = std::min<int>(room, static_cast<int>(run.size()));
        screen::PutRun(Col(), Row(), run.substr(0, count), state.attr);
        run.remove_prefix(count);
        // Wraps as soon as the last cell is filled, not at the next character, so filling the
        // window's bottom right cell scrolls it at once.
        if (Col() + count > state.windowRight - 1) {
            Place(state.windowLeft - 1, Row());
            NewLine();
        } else {
            Place(Col() + count, Row());
        }
    }
}
} // namespace

// A position outside the window is ignored. In a window from column 2 to 79, col 1 gives absolute
// cell 1, and col 79 is refused because the window is 78 wide.
void MoveCursor(int col, int row) {
    const ConsoleState& state = State();
    const int absCol = state.windowLeft - 1 + col - 1;
    const int absRow = state.windowTop - 1 + row - 1;
    if (col < 1 || row < 1 || absCol > state.windowRight - 1 || absRow > state.windowBottom - 1) {
        return;
    }
    Place(absCol, absRow);
}

int CursorCol() { return Col() - (State().windowLeft - 1) + 1; }
int CursorRow() { return Row() - (State().windowTop - 1) + 1; }

void SetTextColour(int fg) {
    std::uint8_t& attr = State().attr;
    // Keeps the background bits and sets blink anew, so a colour below 16 also ends blinking.
    // Colour 28 on attribute 0x17 gives 0x10 + 0x0C + 0x80 = 0x9C.
    attr = static_cast<std::uint8_t>((attr & 0x70) | (fg & 0x0F) | ((fg & 0x10) ? 0x80 : 0));
}

void SetTextBackground(int bg) {
    std::uint8_t& attr = State().attr;
    // Keeps the foreground and blink bits. Only three bits of bg count, so 12 acts as 4.
    attr = static_cast<std::uint8_t>((attr & 0x8F) | ((bg & 0x07) << 4));
}

int TextAttribute() { return State().attr; }

// The cleared cells take the current attribute, so callers choose the background first.
void ClearScreen() {
    const ConsoleState& state = State();
    screen::FillCells(state.windowLeft - 1, state.windowTop - 1, state.windowRight - 1,
                      state.windowBottom - 1, state.attr);
    Place(state.windowLeft - 1, state.windowTop - 1);
}

void ClearToLineEnd() {
    screen::FillCells(Col(), Row(), State().windowRight - 1, Row(), State().attr);
}

// Bad bounds leave the old window and cursor unchanged. Good ones move the cursor to the new
// top-left cell; the screen contents and colours stay.
void SetWindow(int left, int top, int right, int bottom) {
    if (left < 1 || top < 1 || right > TextCols || bottom > TextRows || left > right ||
        top > bottom) {
        return;
    }
    ConsoleState& state = State();
    state.windowLeft = left;
    state.windowTop = top;
    state.windowRight = right;
    state.windowBottom = bottom;
    Place(left - 1, top - 1);
}

// Scrolls only from the cursor row to the window's bottom, so rows above stay and the bottom row
// is lost. The cursor does not move.
void InsertLine() {
    const ConsoleState& state = State();
    screen::ScrollCells(state.windowLeft - 1, Row(), state.windowRight - 1, state.windowBottom - 1,
                        -1, state.attr);
}

void DeleteLine() {
    const ConsoleState& state = State();
    screen::ScrollCells(state.windowLeft - 1, Row(), state.windowRight - 1, state.windowBottom - 1,
                        1, state.attr);
}

void Write(std::string_view text) {
    std::size_t start = 0;
    // Runs one step past the text so that the last run is flushed too. A control character also
    // ends a run: "ab\r\n" writes "ab", then returns to the left edge, then moves down. Code 7 is
    // dropped without output.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const unsigned char ch = end ? 0 : static_cast<unsigned char>(text[i]);
        const bool control = !end && (ch == 13 || ch == 10 || ch == 8 || ch == 7);
        if (!end && !control) {
            continue;
        }
        WriteRun(text.substr(start, i - start));
        start = i + 1;
        if (ch == 13) {
            Place(State().windowLeft - 1, Row());
        } else if (ch == 10) {
            // Backspace only moves the cursor, erasing nothing, and stops at the window's left
            // edge.
            NewLine();
        } else if (ch == 8 && Col() > State().windowLeft - 1) {
            Place(Col() - 1, Row());
        }
    }
}

void WriteChar(char ch) { Write(std::string_view(&ch, 1)); }

void WriteLine(std::string_view text) {
    Write(text);
    // Both codes are needed, as a line feed alone keeps the column. A text that just filled the
    // row has already wrapped, so this leaves an empty row after it.
    Write("\r\n");
}

std::string ReadLine(int maxLen, RefusedKey refused) {
    std::string line;
    for (;;) {
        const int code = ReadKey();
        if (code == 13) {
            break;
        }
        if (code == 8) {
            if (!line.empty()) {
                line.pop_back();
                // Steps back, blanks the character and steps back again, because a backspace alone
                // would leave it on screen.
                Write("\b \b");
            }
        } else if (code >= 32 && static_cast<int>(line.size()) < maxLen) {
            line.push_back(static_cast<char>(code));
            WriteChar(static_cast<char>(code));
        } else {
            if (code == 0) {
                // Without this read, the scan code would arrive as an ordinary key on the next
                // pass and could be added to the line as a letter.
                ReadKey(); // the scan code of an extended key: not part of a line
            }
            if (refused != nullptr) {
                refused();
            }
        }
    }
    WriteLine();
    return line;
}

std::optional<long> ReadNumber(int maxLen, RefusedKey refused) {
    ConsoleState& state = State();
    for (;;) {
        const std::size_t start = state.numberLine.find_first_not_of(' ', state.numberPos);
        if (start != std::string::npos) {
            std::size_t end = state.numberLine.find(' ', start);
            end = end == std::string::npos ? state.numberLine.size() : end;
            // The word is used up before it is converted, so a bad one is not met again. From "12
            // x 7" three calls give 12, nullopt and 7; a fourth reads a new line.
            state.numberPos = end;
            return TextToInt(std::string_view(state.numberLine).substr(start, end - start));
        }
        state.numberLine = ReadLine(maxLen, refused);
        state.numberPos = 0;
    }
}

void DiscardNumberInput() {
    State().numberLine.clear();
    State().numberPos = 0;
}

} // namespace platform::console
