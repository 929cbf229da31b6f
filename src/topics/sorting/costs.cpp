// The framed cost table. The quicksort's row texts are longer and the table is wider for it.
#include "topics/sorting/costs.h"

#include <cmath>
#include <string_view>

#include "platform/colours.h"
#include "platform/graph.h"
#include "plot/panel.h"
#include "toolkit/editor.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"

namespace topics::sorting {

namespace {
namespace graph = platform::graph;
constexpr int N = 16;

// The sort screen's title, but Shellsort is written in two words here.
std::string_view NameOf(int method) {
    return method == ShellSort ? "SHELL SORT" : MethodTitles[method];
}

// Where the texts go, by text cell, for methods 1 to 7 and for the quicksort.
struct TableLayout {
    int frameLeftCol;
    int frameRightExtraPx;
    int nameCol;
    int headingCol;
    int labelCol;
    int averageCol;
    int worstCol;
    int actualCol;
    int timesCol;
    int termCol;
    int promptCol;
};

constexpr TableLayout QuadraticLayout = {9, 0, 32, 21, 12, 24, 41, 53, 61, 64, 28};
constexpr TableLayout QuickSortLayout = {7, 16, 34, 18, 9, 19, 37, 50, 58, 61, 27};

constexpr int FrameTopRow = 4;
constexpr int FrameBottomRow = 15;
constexpr int FrameRightCol = 72;
constexpr int NameRow = 5;
constexpr int HeadingRow = 7;
constexpr int ComparesRow = 9;
constexpr int SwapsRow = 11;
constexpr int PromptRow = 20;

void CostRow(const TableLayout& layout, int row, std::string_view label, bool quick,
             double multiple) {
    plot::CellText({layout.labelCol, row}, label);
    plot::CellText({layout.averageCol, row}, quick ? "O(N(log(N))" : "O(N*N)     ");
    plot::CellText({layout.worstCol, row}, "O(N*N)     ");
    plot::CellText({layout.actualCol, row},
                   toolkit::FormatReal(static_cast<float>(multiple), 8, 4));
    plot::CellText({layout.timesCol, row}, " *");
    plot::CellText({layout.termCol, row}, quick ? "(N * log(N))" : "(N*N)");
}
} // namespace

double CostMultiple(int method, int count) {
    const double divisor =
        method == QuickSort ? N * (std::log(static_cast<double>(N)) / std::log(2.0)) : N * N;
    return count / divisor;
}

void ShowSortCosts(const SortSession& session) {
    const bool quick = session.sortMethod == QuickSort;
    const TableLayout& layout = quick ? QuickSortLayout : QuadraticLayout;
    graph::ClearDevice();
    graph::SetColour(platform::colours::Cyan);
    const int w = toolkit::CharWidth;
    const int h = toolkit::CharHeight;
    graph::DrawRect(layout.frameLeftCol * w, FrameTopRow * h,
                    FrameRightCol * w + layout.frameRightExtraPx, FrameBottomRow * h);
    graph::SetColour(platform::colours::LightRed);
    plot::CellText({layout.nameCol, NameRow}, NameOf(session.sortMethod));
    plot::CellText({layout.headingCol, HeadingRow},
                   "average case      worst case       actual case  ");
    CostRow(layout, ComparesRow, "Compares", quick,
            CostMultiple(session.sortMethod, session.Compares));
    CostRow(layout, SwapsRow, "Swaps", quick, CostMultiple(session.sortMethod, session.Swaps));
    // Both codes of an extended key go here: a scan code left waiting would be read by the
    // method menu as a digit (Alt-B as "0", Alt-N as "1").
    toolkit::WaitKeyGraphics(layout.promptCol, PromptRow, 0, 0, "HIT ANY KEY TO CONTINUE");
    graph::ClearDevice();
}

} // namespace topics::sorting
