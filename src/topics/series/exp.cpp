// The Exp screen: Z split into its nearest integer N and F = Z - N, the terms of Exp(F), and
// the approximation exp(N) * partial sum beside the library's exp(Z).
#include <string>

#include "toolkit/format.h"
#include "topics/series/maths.h"
#include "topics/series/series.h"
#include "topics/series/table.h"

namespace topics::series {

namespace {
constexpr float ExpLimit = 89.0f;

bool ExpFits(float z) { return z >= -ExpLimit && z <= ExpLimit; }

void DrawExpFrame(float z, const ExpReduction& r) {
    const std::string n = toolkit::FormatInt(r.n, 4);
    const std::string f = Fixed(r.f, 14, 11);
    WriteLabel(3, 12, "Exp(Z) = Exp(                     )");
    WriteValue(16, 12, n + " + " + f);
    WriteLabel(10, 14, "= Exp(    ) * Exp(              )");
    WriteValue(16, 14, n);
    WriteValue(28, 14, f);
    MarkSeriesArgument(28, 15, 12, 35);
    WriteLabel(3, 17, "Term");
    WriteLabel(43, 17, "Exp(N)");
    WriteLabel(65, 17, "Exp(X)");
    WriteValue(36, 19, Scientific18(r.expN));
    WriteLabel(11, 21, "Exp(Z) :");
    WriteValue(20, 22, Scientific18(LibraryExp(z)));
}

void ShowExpTerm(const ExpReduction&, const ExpTerms& s) {
    if (s.i == 1) {
        WriteLabel(20, 17, "1");
    } else {
        const std::string k = toolkit::FormatInt(s.i - 1, 0);
        WriteLabel(16, 17, "X^" + k + "/(" + k + "!)");
    }
    WriteValue(3, 19, toolkit::FormatInt(s.i, 3) + "      " + Scientific18(s.term));
    WriteValue(58, 19, Scientific18(s.partialSum));
    WriteValue(20, 21, Scientific18(s.approximation));
}

constexpr SeriesSteps<ExpReduction, ExpTerms> ExpSteps = {ReduceExp, DrawExpFrame, AddExpTerm,
                                                          ShowExpTerm};

void CalculateExp(float z, int termCount) { RunSeries(ExpSteps, z, termCount); }

// The last calculation stays on the screen until the next one.
constexpr FunctionScreen ExpScreen = {
    .kind = ExpKind,
    .title = "E X P O N E N T I A L",
    .redrawEveryPass = false,
    .argumentFits = ExpFits,
    .refusalCol = 1,
    .refusal = "Argument for Exp causes overflow/underflow",
    .calculate = CalculateExp,
};
} // namespace

void RunExpSeries() { RunFunctionScreen(ExpScreen); }

} // namespace topics::series
