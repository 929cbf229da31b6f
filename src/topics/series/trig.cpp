// The Sin and Cos screens: Z reduced by half periods, folded and switched into [0, pi/4], and
// the sine or the cosine series of the reduced argument with the sign the reduction gives.
#include <string>

#include "toolkit/format.h"
#include "topics/series/maths.h"
#include "topics/series/series.h"
#include "topics/series/table.h"

namespace topics::series {

namespace {
// N must fit in 16 bits.
constexpr float TrigLimit = 100000.0f;

struct TrigFunction {
    std::string_view name; // "Sin" or "Cos"
    float (*library)(float z);
};

constexpr TrigFunction Sine = {"Sin", LibrarySin};
constexpr TrigFunction Cosine = {"Cos", LibraryCos};

// The limits themselves are accepted: 100000 / pi is about 31831, still below 32767. A NaN fails
// both comparisons and is refused.
bool TrigFits(float z) { return z >= -TrigLimit && z <= TrigLimit; }

// Draws the lines that stay the same for the whole calculation; ShowTrigTerm fills in those that
// change with each term.
void DrawTrigFrame(const TrigFunction& fn, float z, const TrigReduction& r) {
    const std::string name(fn.name);
    WriteLabel(3, 12, name + "(Z) = " + name + "(");
    // The length depends on the digits of n, so the closing bracket is placed by the string's
    // size. With n = 3 it is 14 + 3 + 1 + 2 = 20 characters, and the bracket goes to column 36. Pi
    // is a single byte here, so bytes and columns agree.
    const std::string reduced =
        Fixed(r.r, 14, 11) + " + " + toolkit::FormatInt(r.n, 0) + " \xE3"; // pi
    WriteValue(16, 12, reduced);
    WriteLabel(16 + static_cast<int>(reduced.size()), 12, ")");
    // The series shown follows the reduction, not the function asked for, so the Sin screen may
    // show a cosine series and the reverse. Index 2 is the blank before the name, which gives "=
    // -Sin(" for a negative sign. The 14 blanks cover columns 17 to 30, where the reduced argument
    // is written next.
    std::string series = r.sineSeries ? "=  Sin(              )" : "=  Cos(              )";
    if (r.overallSign < 0) {
        series[2] = '-';
    }
    WriteLabel(10, 14, series);
    WriteValue(17, 14, Fixed(r.y, 14, 11));
    MarkSeriesArgument(17, 15, 12, 24);
    WriteLabel(10, 17, "Term");
    WriteLabel(60, 17, r.sineSeries ? "Sin(X)" : "Cos(X)");
    WriteLabel(11, 21, name + "(Z) :");
    // The library gets the unreduced z, so its value does not depend on the reduction. It stands
    // directly below the approximation on row 21, in the same format, for comparison digit by
    // digit.
    WriteValue(20, 22, Fixed(fn.library(z), 14, 11));
}

// Each term overwrites the one before without clearing. The sign is therefore always one
// character, a minus or a blank, and the numbers have fixed widths.
void ShowTrigTerm(const TrigReduction& r, const TrigTerms& s) {
    const std::string k = toolkit::FormatInt(TrigTermPower(r, s.i), 0);
    WriteLabel(29, 17, (s.termSign < 0 ? "-X^" : " X^") + k + "/(" + k + "!)");
    WriteValue(10, 19, toolkit::FormatInt(s.i, 3));
    WriteValue(25, 19, Scientific18(s.t));
    WriteValue(54, 19, Scientific18(s.partialSum));
    WriteValue(20, 21, Fixed(s.approximation, 14, 11));
}

// SeriesSteps holds plain function pointers taking only z and the reduction, so these two wrappers
// supply the name and library routine.
void DrawSinFrame(float z, const TrigReduction& r) { DrawTrigFrame(Sine, z, r); }
void DrawCosFrame(float z, const TrigReduction& r) { DrawTrigFrame(Cosine, z, r); }

// Sin and Cos differ only in reduction and frame. The terms can be shared because the reduction
// result itself says which series to add.
constexpr SeriesSteps<TrigReduction, TrigTerms> SinSteps = {ReduceSin, DrawSinFrame, AddTrigTerm,
                                                            ShowTrigTerm};
constexpr SeriesSteps<TrigReduction, TrigTerms> CosSteps = {ReduceCos, DrawCosFrame, AddTrigTerm,
                                                            ShowTrigTerm};

void CalculateSin(float z, int termCount) { RunSeries(SinSteps, z, termCount); }
void CalculateCos(float z, int termCount) { RunSeries(CosSteps, z, termCount); }

// Both keep the last calculation on the screen until the next one.
constexpr std::string_view TrigRefusal = "Argument to large to evaluate";
constexpr FunctionScreen SinScreen = {
    .kind = SinKind,
    .title = "S I N E",
    .redrawEveryPass = false,
    .argumentFits = TrigFits,
    .refusalCol = 8,
    .refusal = TrigRefusal,
    .calculate = CalculateSin,
};
constexpr FunctionScreen CosScreen = {
    .kind = CosKind,
    .title = "C O S I N E",
    .redrawEveryPass = false,
    .argumentFits = TrigFits,
    .refusalCol = 8,
    .refusal = TrigRefusal,
    .calculate = CalculateCos,
};
} // namespace

void RunSinSeries() { RunFunctionScreen(SinScreen); }
void RunCosSeries() { RunFunctionScreen(CosScreen); }

} // namespace topics::series
