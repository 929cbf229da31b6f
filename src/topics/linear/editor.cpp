// The edit mode: the current cell highlighted in the grid, its label and text in the field
// under the grid, and the eight keys that move through the grid with wrap-around.
#include "topics/linear/editor.h"

#include <iterator>
#include <optional>
#include <string>

#include "platform/colours.h"
#include "platform/system.h"
#include "toolkit/editor.h"
#include "toolkit/format.h"
#include "toolkit/index_steps.h"
#include "toolkit/key_bar.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "topics/linear/grid.h"

namespace topics::linear {

namespace {
namespace colours = platform::colours;
namespace keys = toolkit::keys;

// The label takes columns 26 to 33, which leaves one blank before the bracket; the field starts
// right after the bracket.
constexpr int LabelCol = 26;
constexpr int BracketCol = 35;
constexpr int FieldCol = 36;
constexpr int MessageCol = 60;
constexpr int MessageMs = 1000;
// As wide as the longest entry, so writing it once wipes whatever text the field held.
const std::string FieldBlanks(MaxEntryLength, ' ');

// How each movement key steps the row and the column: -1 previous, 0 same, +1 next.
struct Move {
    int key;
    int rowStep;
    int columnStep;
};
// Home, PgUp, End and PgDn move diagonally. The same eight keys must stand in MoveKeys, which
// EditField receives; a key found only there would match no entry here and leave the current cell
// unchanged.
constexpr Move Moves[] = {
    {keys::Up, -1, 0},    {keys::Down, 1, 0},  {keys::Left, 0, -1}, {keys::Right, 0, 1},
    {keys::Home, -1, -1}, {keys::PgUp, -1, 1}, {keys::End, 1, -1},  {keys::PgDn, 1, 1},
};
constexpr toolkit::CodeSet MoveKeys = {keys::Home,  keys::Up,  keys::PgUp, keys::Left,
                                       keys::Right, keys::End, keys::Down, keys::PgDn};

// Only the sign of step counts. Rows and columns share this function and differ in the count at
// which the index wraps.
int Stepped(int index, int count, int step) {
    return step > 0   ? toolkit::NextIndex(index, count)
           : step < 0 ? toolkit::PreviousIndex(index, count)
                      : index;
}

void DrawEditKeyBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", colours::Yellow},
        {5, "Menu", colours::Magenta},
        {11, "\x11\xCD\xBE", colours::Yellow},
        {15, "Enter", colours::Magenta},
        {22, "\x18\x19\x1A\x1B", colours::Yellow},
        {27, "Next Field", colours::Magenta},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

// "A[i,j] :" for a coefficient, "  B[i] :" for the right-hand side.
std::string CellLabel(int i, int j, int equationCount) {
    const std::string row = toolkit::FormatInt(i, 0);
    // Column N+1 of the augmented matrix is the right-hand side. Both label forms are 8 characters
    // long for one-digit indices, so a new label fully covers the previous one.
    if (j == equationCount + 1) {
        return "  B[" + row + "] :";
    }
    return "A[" + row + "," + toolkit::FormatInt(j, 0) + "] :";
}
} // namespace

void ResetSystem(LinearSystem& system, int equationCount) {
    system.equationCount = equationCount;
    system.augmentedMatrix = Matrix{};
    // Every row is reset, not just the first equationCount, so no text from an earlier, larger
    // system survives beside the zeroed matrix.
    for (auto& row : system.entryTexts) {
        row.fill("0");
    }
    system.currentRow = 1;
    system.currentColumn = 1;
    // Comes last because it reads the count, the matrix and the current cell set above.
    ShowSystem(system);
}

void ShowSystem(const LinearSystem& system) {
    const GridLayout grid = LayoutFor(system.equationCount);
    const int i = system.currentRow;
    const int j = system.currentColumn;
    DrawSystemGrid(grid, system.augmentedMatrix);
    // DrawSystemGrid draws every cell plain, so the highlighted one has to be drawn over it
    // afterwards.
    DrawCell(grid, i, j, system.augmentedMatrix.At(i, j), true);
}

void EditSystem(LinearSystem& system) {
    const int n = system.equationCount;
    const GridLayout grid = LayoutFor(n);
    const int messageRow = MessageRow(grid);
    SetGridTitle(grid, "Edit Mode");
    toolkit::ClearLineFrom(1, 24);
    toolkit::ClearLineFrom(1, 25);
    DrawEditKeyBar();
    toolkit::CursorOn();
    // The brackets are drawn once; the loop rewrites only the label before them and the field
    // between them.
    toolkit::WriteAt(BracketCol, messageRow, colours::Black, colours::LightMagenta,
                     "[" + FieldBlanks + "]");
    toolkit::WriteAt(FieldCol, messageRow, colours::LightGrey, colours::Black, FieldBlanks);

    for (;;) {
        // These references are bound anew on each pass. Changing i or j below writes straight into
        // the system, so the current cell outlives the edit mode, while value and text keep
        // pointing at the old cell until the next pass.
        int& i = system.currentRow;
        int& j = system.currentColumn;
        float& value = system.augmentedMatrix.At(i, j);
        std::string& text = system.EntryText(i, j);
        DrawCell(grid, i, j, value, true);
        toolkit::WriteAt(LabelCol, messageRow, colours::Black, colours::LightMagenta,
                         CellLabel(i, j, n));
        // Blanking in black first and then writing the text on grey leaves a grey bar exactly as
        // long as the stored text, with no remains of a longer one from the previous cell.
        toolkit::WriteAt(FieldCol, messageRow, colours::Black, colours::Black, FieldBlanks);
        toolkit::WriteAt(FieldCol, messageRow, colours::LightGrey, colours::Black, text);

        // The field starts empty; what is typed becomes the text unless Esc ends the edit.
        bool extExit = false;
        int key = 0;
        toolkit::EditField(FieldCol, messageRow, MaxEntryLength, MoveKeys, extExit, key,
                           toolkit::RealChars, text);
        // Esc leaves before the conversion, so the cell's value stays as it was. The extExit test
        // keeps an extended key's code from being taken for Esc.
        if (!extExit && key == keys::Esc) {
            break;
        }
        const std::optional<float> converted = platform::TextToSingle(text);
        // A failed conversion stores 0 and starts the loop again on the same cell, even when a
        // movement key ended the entry: the move is dropped and the zero is drawn highlighted.
        value = converted.value_or(0.0f);
        if (!converted) {
            toolkit::ShowMessage(MessageCol, messageRow, colours::Black, colours::LightRed,
                                 MessageMs, "Invalid Input");
            continue;
        }
        if (!extExit) {
            continue; // Enter stays on the cell
        }
        // The highlight must go while i and j still name the old cell; the next pass highlights
        // the new one.
        DrawCell(grid, i, j, value, false);
        for (const Move& move : Moves) {
            if (move.key == key) {
                // Rows wrap at n but columns at n + 1, so the B column is part of the round. With
                // n = 3, Home on cell (1,1) leads to (3,4), and PgUp on (1,4) leads to (3,1).
                i = Stepped(i, n, move.rowStep);
                j = Stepped(j, n + 1, move.columnStep);
            }
        }
    }

    // An empty title restores the plain bottom border. The message row is cleared as well, so the
    // grid is left without label, brackets or field.
    SetGridTitle(grid, "");
    toolkit::ClearLineFrom(1, messageRow);
    toolkit::CursorOff();
}

} // namespace topics::linear
