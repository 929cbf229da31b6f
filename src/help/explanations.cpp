// The series explanation pages: a framed page of fixed lines, "Press any key to return" on
// the frame's bottom line, one key, then a cleared screen.
#include "help/explanations.h"

#include <span>
#include <string_view>

#include "platform/colours.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"

namespace help {

namespace {
namespace colours = platform::colours;

struct PageLine {
    int col;
    int row;
    std::string_view text;
};

// In the texts, \xB3 is a vertical bar, \xF3 "less or equal" and \xE3 pi (code page 437).
constexpr PageLine LnLines[] = {
    {7, 3, "The Ln function can be expressed as the series"},
    {7, 5, "Ln(1+X) = X - X^2/2 + X^3/3 - X^4/4 + ...         for \xB3X\xB3 < 1"},
    {4, 7, "defined for positive X only.  As the series is valid only for a restricted"},
    {4, 8, "range  of  argument  values,  it is essential  to reduce  this argument to"},
    {4, 9, "within this range using the following identities."},
    {9, 11, "Ln(Z) = Ln(F * 10^E) = Ln(1 + (F-1)) + E * Ln(10)   s.t. -0.9 \xF3 F-1 < 0"},
    {4, 13, "e.g  Ln(12.34) = Ln(.1234 * 10^2) = Ln(1 + (-0.8766)) + 2 * Ln(10)"},
    {9, 15, "Ln(1 + (-0.8766)) can be evaluated using the above series and then"},
    {4, 16, "added to the constant (2 * Ln(10))."},
};

constexpr PageLine ExpLines[] = {
    {8, 3, "The Exp function can be expressed as the series"},
    {13, 5, "Exp(X) = 1 + X + X^2/(2!) + X^3/(3!) + ..."},
    {7, 7, "The smaller  the value of X,  the faster the  series converge.  To take"},
    {3, 8, "advantage of this fact, the argument of the exponential function is reduced"},
    {3, 9, "to within -0.5 and 0.5 by the following identities."},
    {8, 11, "Exp(Z) = Exp(N + F) = Exp(N) * Exp(F)      s.t. -0.5 \xF3 F \xF3 0.5"},
    {3, 13, "e.g  Exp(12.78) = Exp(13 + (-0.22)) = Exp(13) * Exp(-0.22)"},
    {8, 15, "Exp(13) can be computed entirely with multiplications i.e. Exp(1)^13"},
    {8, 16, "Exp(-0.22) is evaluated using the series."},
};

constexpr PageLine TrigLines[] = {
    {9, 3, "The power series for Sine and Cosine are :"},
    {9, 5, "Sin(X) = X - X^3/(3!) + X^5/(5!) - ..."},
    {9, 6, "Cos(X) = 1 - X^2/(2!) + X^4/(4!) - ..."},
    {9, 8, "The arguments for sine and cosine can be reduced using their"},
    {4, 9, "periodicity properties"},
    {9, 11, "Sin(X) = Sin(X-2\xE3N) ; Cos(X) = Cos(X-2\xE3N)   s.t. 0 \xF3 (X-2\xE3N) < 2\xE3"},
    {9, 13, "Using their trigonometric properties the argument can be further"},
    {4, 14, "simplified to confine it within the range 0..\xE3/4."},
    {9, 16, "i.e  Sin(X) =  Cos(X-\xE3/2)        X in [\xE3/4..3\xE3/4]"},
    {21, 17, "= -Sin(X-\xE3)          X in [3\xE3/4..5\xE3/4]"},
    {13, 18, "Sin(-X) = -Sin(X)"},
    {9, 20, "i.e  Cos(X) = -Sin(X-\xE3/2)        X in [\xE3/4..3\xE3/4]"},
    {21, 21, "= -Cos(X-\xE3)          X in [3\xE3/4..5\xE3/4]"},
    {14, 22, "Cos(X) =  Cos(-X)"},
};

constexpr int DoubleFrame = 2;
constexpr int SingleFrameDoubleBottom = 3;
constexpr std::string_view ReturnPrompt = "Press any key to return";

// The lines, the prompt on the frame's bottom row, one key (both codes of an extended key, so
// that none is left for the field being edited), a cleared screen.
void ShowPage(std::span<const PageLine> lines, int bottomRow) {
    for (const PageLine& line : lines) {
        toolkit::WriteAt(line.col, line.row, colours::Black, colours::White, line.text);
    }
    toolkit::WriteCentred(bottomRow, ReturnPrompt);
    toolkit::TakeKey();
    toolkit::ClearScreenBlack();
}

// The Ln and Exp pages leave the screen's lower rows (the caller's key line) in place.
void ShowShortPage(std::span<const PageLine> lines) {
    constexpr int bottomRow = 18;
    for (int row = 2; row <= 19; ++row) {
        toolkit::ClearLineFrom(1, row);
    }
    toolkit::DrawFrame(DoubleFrame, 1, 1, 80, bottomRow, colours::Yellow);
    ShowPage(lines, bottomRow);
}
} // namespace

void ShowLnExplanation() { ShowShortPage(LnLines); }

void ShowExpExplanation() { ShowShortPage(ExpLines); }

void ShowTrigExplanation() {
    constexpr int bottomRow = 24;
    toolkit::ClearScreenBlack();
    toolkit::DrawFrame(SingleFrameDoubleBottom, 1, 1, 80, bottomRow, colours::Yellow);
    ShowPage(TrigLines, bottomRow);
}

} // namespace help
