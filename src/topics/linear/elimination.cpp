// The elimination as the user watches it: each new value is formed in extended precision,
// rounded to a single when stored, drawn highlighted in its cell, and followed by a pause in
// which the speed can be changed or the run aborted.
#include "topics/linear/elimination.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/colours.h"
#include "platform/extended.h"
#include "toolkit/format.h"
#include "toolkit/key_bar.h"
#include "toolkit/pacing.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/linear/grid.h"

namespace topics::linear {

namespace {
namespace colours = platform::colours;
using platform::Extended;

constexpr int PauseCol = 65;              // the step prompt and the abort question, row 25
constexpr int SpeedCol = 55;              // the digit of "Current Speed is : 5"
constexpr unsigned char PivotMark = 0x11; // ◄

struct Run {
    Matrix a;
    int n;
    GridLayout grid;
    int messageRow;
    int highlightedRow;
    int highlightedColumn;
    int speed = toolkit::InitialStepSpeed;
    bool abort = false;
};

enum class PivotSearch { Found, Singular, Aborted };

float Quotient(float a, float b) { return static_cast<float>(static_cast<Extended>(a) / b); }

// a - b * factor; the product of two singles is exact in extended precision.
float Reduced(float a, float b, float factor) {
    return static_cast<float>(static_cast<Extended>(a) - static_cast<Extended>(b) * factor);
}

void MoveHighlight(Run& run, int row, int column) {
    DrawCell(run.grid, run.highlightedRow, run.highlightedColumn,
             run.a.At(run.highlightedRow, run.highlightedColumn), false);
    DrawCell(run.grid, row, column, run.a.At(row, column), true);
    run.highlightedRow = row;
    run.highlightedColumn = column;
}

// One paced step; true when the user aborted and the run must end at once.
bool PauseAborted(Run& run) {
    toolkit::StepPause(PauseCol, 25, PauseCol, 25, run.speed, run.abort);
    toolkit::WriteAt(SpeedCol, 25, colours::Black, colours::Yellow,
                     toolkit::FormatInt(run.speed, 0));
    return run.abort;
}

// Replaces the message under the grid.
void ShowStep(const Run& run, int col, const std::string& text) {
    toolkit::ClearLineFrom(1, run.messageRow);
    toolkit::WriteAt(col, run.messageRow, colours::Black, colours::LightMagenta, text);
}

// The indices into the blanks of "Pivot : A[ , ] =", the value exactly to 15 digits.
void ShowPivot(const Run& run, int row, int column) {
    toolkit::WriteAt(33, run.messageRow, colours::Black, colours::White,
                     toolkit::FormatInt(row, 0) + "," + toolkit::FormatInt(column, 0));
    toolkit::WriteAt(39, run.messageRow, colours::Black, colours::Green,
                     toolkit::FormatReal(run.a.At(row, column), 23, -1));
}

void MarkRow(const Run& run, int row, bool marked) {
    toolkit::PutCharAttr(run.grid.right + 1, CellRow(run.grid, row),
                         marked ? colours::LightGreen : colours::Black, marked ? PivotMark : ' ');
}

// The row p (k..N) with the largest |A[p,k]|; on equal magnitudes the upper row stays.
PivotSearch SearchPivot(Run& run, int k, int& p) {
    float largest = std::fabs(run.a.At(k, k));
    p = k;
    MoveHighlight(run, k, k);
    ShowStep(run, 23, "Pivot : A[ , ] =");
    ShowPivot(run, k, k);
    if (PauseAborted(run)) {
        return PivotSearch::Aborted;
    }
    for (int i = k + 1; i <= run.n; ++i) {
        MoveHighlight(run, i, k);
        if (std::fabs(run.a.At(i, k)) > largest) {
            largest = std::fabs(run.a.At(i, k));
            p = i;
            ShowPivot(run, i, k);
        }
        if (PauseAborted(run)) {
            return PivotSearch::Aborted;
        }
    }
    return largest == 0 ? PivotSearch::Singular : PivotSearch::Found;
}

bool SwitchRows(Run& run, int k, int p) {
    ShowStep(run, 29,
             "Switching Rows" + toolkit::FormatInt(k, 2) + " and" + toolkit::FormatInt(p, 2));
    if (PauseAborted(run)) {
        return false;
    }
    for (int j = k; j <= run.n + 1; ++j) {
        const float saved = run.a.At(k, j);
        run.a.At(k, j) = run.a.At(p, j);
        MoveHighlight(run, k, j);
        if (PauseAborted(run)) {
            return false;
        }
        run.a.At(p, j) = saved;
        MoveHighlight(run, p, j);
        if (PauseAborted(run)) {
            return false;
        }
    }
    return true;
}

bool Normalise(Run& run, int k) {
    const float pivot = run.a.At(k, k);
    ShowStep(run, 29, "Dividing Row" + toolkit::FormatInt(k, 2) + " by Pivot");
    if (PauseAborted(run)) {
        return false;
    }
    for (int j = k; j <= run.n + 1; ++j) {
        run.a.At(k, j) = Quotient(run.a.At(k, j), pivot);
        MoveHighlight(run, k, j);
        if (PauseAborted(run)) {
            return false;
        }
    }
    return true;
}

bool EliminateBelow(Run& run, int k) {
    for (int i = k + 1; i <= run.n; ++i) {
        ShowStep(run, 32, "Triangularize...");
        if (PauseAborted(run)) {
            return false;
        }
        const float factor = run.a.At(i, k);
        run.a.At(i, k) = 0;
        MoveHighlight(run, i, k);
        if (PauseAborted(run)) {
            return false;
        }
        for (int j = k + 1; j <= run.n + 1; ++j) {
            run.a.At(i, j) = Reduced(run.a.At(i, j), run.a.At(k, j), factor);
            MoveHighlight(run, i, j);
            if (PauseAborted(run)) {
                return false;
            }
        }
    }
    return true;
}

// Triangular with ones on the diagonal afterwards; false when the run ended early.
bool EliminateForward(Run& run) {
    for (int k = 1; k <= run.n; ++k) {
        MarkRow(run, k, true);
        int p = k;
        const PivotSearch search = SearchPivot(run, k, p);
        if (search == PivotSearch::Aborted) {
            return false;
        }
        if (search == PivotSearch::Singular) {
            toolkit::ClearLineFrom(16, run.messageRow);
            toolkit::WriteAt(16, run.messageRow, colours::Black, colours::Blink + colours::LightRed,
                             "No well defined solution, calculation terminated");
            toolkit::Beep();
            toolkit::ClearLineFrom(1, 25);
            toolkit::WaitAnyKey(1, 25, colours::Black, colours::Yellow,
                                "Press any key to return...");
            return false;
        }
        if ((p != k && !SwitchRows(run, k, p)) || !Normalise(run, k) || !EliminateBelow(run, k)) {
            return false;
        }
    }
    return true;
}

// The identity on the left and the solutions in the B column afterwards.
bool SubstituteBack(Run& run) {
    const int b = run.n + 1;
    SetGridTitle(run.grid, "Back Substitution");
    toolkit::WriteAt(24, run.messageRow, colours::Black, colours::LightMagenta,
                     "Substituting and Eliminating B[ ]");
    for (int k = run.n - 1; k >= 1; --k) {
        MarkRow(run, k + 1, false);
        toolkit::WriteAt(55, run.messageRow, colours::Black, colours::White,
                         toolkit::FormatInt(k, 0));
        for (int i = k; i >= 1; --i) {
            run.a.At(i, b) = Reduced(run.a.At(i, b), run.a.At(i, k + 1), run.a.At(k + 1, b));
            MoveHighlight(run, i, b);
            if (PauseAborted(run)) {
                return false;
            }
            run.a.At(i, k + 1) = 0;
            MoveHighlight(run, i, k + 1);
            if (PauseAborted(run)) {
                return false;
            }
        }
        if (PauseAborted(run)) {
            return false;
        }
    }
    MarkRow(run, 1, false);
    return true;
}

// Reads one key, both codes of an extended one; true for a plain S or s.
bool AnswerIsS() {
    const int code = toolkit::TakeKey(); // 0 for an extended key
    return code == 'S' || code == 's';
}

// A box over the middle of the grid with B[i] to ten significant digits on row i's row.
void ShowSolutions(const Run& run) {
    constexpr int BoxLeft = 29;
    constexpr int BoxRight = 51;
    // From the left border to the last column inside the right one: the frame then covers
    // the border columns, and no digit of a grid cell is left inside.
    const std::string blanks(BoxRight - BoxLeft, ' ');
    for (int row = run.grid.top + 1; row <= run.grid.bottom - 1; ++row) {
        toolkit::WriteAt(BoxLeft, row, colours::Black, colours::Green, blanks);
    }
    toolkit::DrawFrame(3, BoxLeft, run.grid.top, BoxRight, run.grid.bottom, colours::LightGreen);
    toolkit::WriteAt(36, run.grid.top, colours::Black, colours::White, "Solutions");
    for (int i = 1; i <= run.n; ++i) {
        toolkit::WriteAt(BoxLeft, CellRow(run.grid, i), colours::Black, colours::White,
                         toolkit::FormatInt(i, 0) + " " +
                             toolkit::FormatReal(run.a.At(i, run.n + 1), 18, -1));
    }
    toolkit::ClearLineFrom(1, 25);
    toolkit::WriteAt(1, 25, colours::Black, colours::Yellow, "Press any key to return...");
    toolkit::TakeKey();
}

void DrawSpeedBar() {
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", colours::Yellow},
        {5, "Menu", colours::Magenta},
        {11, "(0..9,+/-)", colours::Yellow},
        {22, "Select Speed", colours::Magenta},
        {36, "Current Speed is : 5", colours::Yellow},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}
} // namespace

void SolveByElimination(Matrix working, int equationCount, int highlightedRow,
                        int highlightedColumn) {
    const GridLayout grid = LayoutFor(equationCount);
    Run run{working, equationCount, grid, MessageRow(grid), highlightedRow, highlightedColumn};
    toolkit::ClearLineFrom(1, 24);
    toolkit::ClearLineFrom(1, 25);
    DrawSpeedBar();
    DrawSystemGrid(grid, run.a);
    SetGridTitle(grid, "Gaussian Elimination");

    if (!EliminateForward(run) || !SubstituteBack(run)) {
        return;
    }
    toolkit::ClearLineFrom(1, run.messageRow);
    toolkit::ClearLineFrom(1, 25);
    toolkit::WriteAt(1, 25, colours::Black, colours::Yellow,
                     "Press S to view solution with higher precision, any other key to return");
    if (AnswerIsS()) {
        ShowSolutions(run);
    }
}

} // namespace topics::linear
