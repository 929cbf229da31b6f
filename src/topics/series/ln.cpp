// The Ln screen: Z reduced to F * 10^E, the terms of Ln(1 + X) with X = F - 1, and the
// approximation partial sum + E * Ln(10) beside the library's ln(Z).
#include <string>

#include "toolkit/format.h"
#include "topics/series/maths.h"
#include "topics/series/series.h"
#include "topics/series/table.h"

namespace topics::series {

namespace {

bool LnFits(float z) { return z > 0; }

void DrawLnFrame(float z, const LnReduction& r) {
    const std::string e = toolkit::FormatInt(r.e, 0);
    WriteLabel(3, 12, "Ln(Z) = Ln(                       )");
    WriteValue(14, 12, Fixed(r.f, 13, 11) + " * 10^" + e);
    WriteLabel(9, 14, "= Ln(                   ) +");
    WriteValue(14, 14, "1 + (" + Fixed(r.x, 13, 10) + ")");
    WriteValue(37, 14, e + " * Ln(10)");
    MarkSeriesArgument(18, 15, 13, 25);
    WriteLabel(3, 17, "Term");
    WriteLabel(42, 17, "Ln(1 + X)");
    WriteLabel(64, 17, "E * Ln(10)");
    WriteValue(60, 19, Scientific18(r.constant));
    WriteLabel(12, 21, "Ln(Z) :");
    WriteValue(20, 22, Scientific18(LibraryLn(z)));
}

void ShowLnTerm(const LnReduction&, const LnTerms& s) {
    const std::string i = toolkit::FormatInt(s.i, 0);
    WriteLabel(17, 17, (s.sign < 0 ? "-X^" : " X^") + i + "/" + i);
    WriteValue(3, 19,
               toolkit::FormatInt(s.i, 3) + "      " + Scientific18(s.term) + "       " +
                   Scientific18(s.partialSum));
    WriteValue(20, 21, Scientific18(s.approximation));
}

constexpr SeriesSteps<LnReduction, LnTerms> LnSteps = {ReduceLn, DrawLnFrame, AddLnTerm,
                                                       ShowLnTerm};

void CalculateLn(float z, int termCount) { RunSeries(LnSteps, z, termCount); }

// The Ln screen redraws its header on every pass of the action loop, wiping the last
// calculation once its closing key is pressed.
constexpr FunctionScreen LnScreen = {
    .kind = LnKind,
    .title = "N A T U R A L   L O G A R I T H M",
    .redrawEveryPass = true,
    .argumentFits = LnFits,
    .refusalCol = 8,
    .refusal = "Argument for Ln must be > 0",
    .calculate = CalculateLn,
};
} // namespace

void RunLnSeries() { RunFunctionScreen(LnScreen); }

} // namespace topics::series
