// Evaluation speed at the 339 abscissas of a plot, four ways: the formula evaluator a point a
// call and all the points in one call (as the plot samples), the same formulas written by hand,
// and muparser, timed in turn over many repetitions. Ends with a table of ns per evaluation and
// of the ratios, medians with their quartiles.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "expr/expr.h"
#include "handwritten.h"
#include "interleaved.h"

namespace {

// Sets the length of the Xs list and of the result arrays, and turns a time per pass into a time
// per evaluation, so one pass must stay exactly this many evaluations.
constexpr int PlotWidth = 339;

struct Formula {
    const char* text;   // ours
    const char* muText; // the same in muparser's notation
    bench::HandWritten hand;
};

// The contestants keep pointers to these entries, which works because the array lives as long as
// the program. The text and the hand function of an entry must agree to the last bit, or the run
// ends with exit code 1.
const Formula Formulas[] = {
    {"X^3-2*X-5", "x^3-2*x-5", bench::Cubic},
    {"SIN(X)/X", "sin(x)/x", bench::Sinc},
    {"X*X", "x*x", bench::Square},
    {"EXP(-X/PI)*COS(X^3+SQR(X)-LN(12.3))", "exp(-x/_pi)*cos(x^3+sqr(x)-ln(12.3))", bench::Damped},
    {"SQRT(ABS(X))+ARCTAN(X)^2", "sqrt(abs(x))+atan(x)^2", bench::RootArc},
    {"(X+1)*(X-2)/(X*X+3)-SIN(2*X)^2+ABS(X-0.5)*X^2",
     "(x+1)*(x-2)/(x*x+3)-sin(2*x)^2+abs(x-0.5)*x^2", bench::Rational},
};

// The abscissas of a plot from -3.7 to 5.3, one per pixel column.
std::vector<float> Abscissas() {
    std::vector<float> xs;
    const float low = -3.7f;
    // 339 points have 338 gaps between them, so the step is 9 / 338, about 0.0266, and the last
    // point lands on 5.3 up to rounding.
    const float step = (5.3f - low) / static_cast<float>(PlotWidth - 1);
    for (int i = 0; i < PlotWidth; ++i) {
        // Each point is computed from its index instead of by adding the step repeatedly, so
        // rounding errors do not pile up along the row.
        xs.push_back(low + static_cast<float>(i) * step);
    }
    return xs;
}

// Filled once before main starts; every contestant reads the same list, so none of them is timed
// on building it.
const std::vector<float> Xs = Abscissas();

// The formula goes in through a global and the evaluation calls name no formula, so whoever
// evaluates must first have compiled its own; a later Compile replaces it.
int Compile(const char* text) {
    expr::FormulaText = text;
    // Starts as a failure, so an error code left unset would not pass for success.
    int err = -1;
    expr::CompileExpression(err);
    return err;
}

// One pass: every abscissa once.
void OursPass() {
    float y = 0.0f;
    int err = 0;
    for (float x : Xs) {
        expr::EvaluateExpression(x, 0.0f, y, err);
        // Forces the result to be really produced; otherwise the optimiser could drop work whose
        // result nobody reads.
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(err);
    }
}

// The same in one call, as a plot samples its formula.
void OursAtOncePass() {
    // Static, so a pass spends no time allocating or clearing them; each pass writes over the last
    // one's results.
    static float ys[PlotWidth];
    static int errs[PlotWidth];
    expr::EvaluateExpressions(Xs.data(), PlotWidth, 0.0f, ys, errs);
    benchmark::DoNotOptimize(ys);
    benchmark::DoNotOptimize(errs);
}

void HandPass(const Formula* f) {
    float y = 0.0f;
    for (float x : Xs) {
        int err = f->hand(x, y);
        benchmark::DoNotOptimize(y);
        benchmark::DoNotOptimize(err);
    }
}

double MuSquare(double v) { return v * v; }

// A muparser parser for the formula, reading x from where it points.
std::unique_ptr<mu::Parser> MuParserFor(const Formula& f, double* x) {
    auto parser = std::make_unique<mu::Parser>();
    // The parser keeps the address, not the value, so the double must outlive the parser and stay
    // where it is.
    parser->DefineVar("x", x);
    parser->DefineFun("sqr", MuSquare);
    parser->SetExpr(f.muText);
    // muparser parses the text on its first evaluation and reuses the result afterwards; doing
    // that here keeps the parsing out of the timed passes.
    parser->Eval();
    return parser;
}

void MuPass(mu::Parser& parser, double& x) {
    for (float xv : Xs) {
        // x must be the very variable the parser was bound to in MuParserFor, or each evaluation
        // would see an old abscissa.
        x = xv;
        double y = parser.Eval();
        benchmark::DoNotOptimize(y);
    }
}

// Ours and the hand-written functions must give the same singles; muparser (double) close ones.
bool CheckAgreement() {
    bool ok = true;
    for (const Formula& f : Formulas) {
        if (Compile(f.text) != 0 || expr::TokenCode.length > expr::MaxTokens) {
            std::printf("%s does not compile\n", f.text);
            ok = false;
            continue;
        }
        const int tokens = expr::TokenCode.length - 1;
        double x = 0.0;
        const std::unique_ptr<mu::Parser> parser = MuParserFor(f, &x);
        std::vector<float> atOnce(Xs.size(), 0.0f);
        std::vector<int> atOnceErr(Xs.size(), 0);
        expr::EvaluateExpressions(Xs.data(), PlotWidth, 0.0f, atOnce.data(), atOnceErr.data());
        // Two results match when the error codes are equal and, if there was no error, the bits of
        // the values are equal too. Comparing bits tells 0.0 from -0.0, which == would not; after
        // an error the values are ignored.
        const auto same = [](int errA, float a, int errB, float b) {
            return errA == errB && (errA != 0 || std::bit_cast<std::uint32_t>(a) ==
                                                     std::bit_cast<std::uint32_t>(b));
        };
        int differ = 0;
        double worst = 0.0;
        for (std::size_t i = 0; i < Xs.size(); ++i) {
            const float xv = Xs[i];
            float ours = 0.0f;
            int err = 0;
            expr::EvaluateExpression(xv, 0.0f, ours, err);
            float hand = 0.0f;
            const int handErr = f.hand(xv, hand);
            // A point counts once even if both comparisons fail, so the count stays within the 339
            // points.
            if (!same(err, ours, handErr, hand) || !same(err, ours, atOnceErr[i], atOnce[i])) {
                ++differ;
            }
            x = xv;
            const double mu = parser->Eval();
            if (err == 0 && std::isfinite(mu)) {
                // The divisor is at least 1, so the difference is relative for large values and
                // absolute for small ones: 200 against 202 gives about 0.01, while 0.001 against
                // 0.002 gives 0.001 and not 0.5.
                worst = std::fmax(worst, std::fabs(ours - mu) / std::fmax(1.0, std::fabs(mu)));
            }
        }
        std::printf("%-48s %2d tokens, %d of %d points differ (one point a call, at once, "
                    "hand-written), max relative difference to muparser %.1e\n",
                    f.text, tokens, differ, PlotWidth, worst);
        // Only the bit comparison decides the outcome; the distance to muparser is just printed.
        ok = ok && differ == 0;
    }
    return ok;
}

// --name=value options: the number of repetitions and the length of a sample.
double Option(int argc, char** argv, const std::string& name, double fallback) {
    // The equals sign is part of the prefix, so a longer option name that begins the same way does
    // not match.
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(prefix, 0) == 0) {
            // The first match wins, and text that is not a number gives 0, which main raises to 1
            // for the repetitions.
            return std::atof(arg.c_str() + prefix.size());
        }
    }
    return fallback;
}

// The format must take exactly three doubles, in the order median, first quartile, third quartile.
std::string Figure(const bench::Spread& s, const char* format) {
    char text[64];
    std::snprintf(text, sizeof text, format, s.median, s.low, s.high);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = std::max(1, static_cast<int>(Option(argc, argv, "repetitions", 61)));
    const double sampleMs = Option(argc, argv, "sample-ms", 2.0);
    const bool agree = CheckAgreement();

    constexpr int FormulaCount = static_cast<int>(std::size(Formulas));
    // One variable for each parser, in an array of fixed size, so the addresses held by the
    // parsers and the lambdas do not move.
    std::array<double, FormulaCount> muX{};
    // Owns the parsers that the lambdas reach by raw pointer, so it has to outlive the timing. The
    // vector may grow while it is filled, because only the unique_ptrs move, not the parsers.
    std::vector<std::unique_ptr<mu::Parser>> parsers;
    std::vector<bench::Group> groups;
    for (int i = 0; i < FormulaCount; ++i) {
        const Formula* f = &Formulas[i];
        double* x = &muX[static_cast<std::size_t>(i)];
        parsers.push_back(MuParserFor(*f, x));
        mu::Parser* parser = parsers.back().get();
        // The order of the contestants is fixed by the table: the pairs of indexes below and the
        // printed header rely on it. Both evaluator entries compile before each sample, since they
        // share one compiled formula with all the other groups; the other two need no preparation.
        groups.push_back({f->text,
                          {{"ours", [f] { Compile(f->text); }, OursPass},
                           {"ours at once", [f] { Compile(f->text); }, OursAtOncePass},
                           {"hand-written", nullptr, [f] { HandPass(f); }},
                           {"muparser", nullptr, [parser, x] { MuPass(*parser, *x); }}}});
    }
    const bench::Samples samples = bench::RunInterleaved(groups, repetitions, sampleMs);

    std::printf("\nns per evaluation at %d abscissas: medians of %d interleaved repetitions, "
                "first and third quartiles in brackets\n",
                PlotWidth, repetitions);
    std::printf("formula | ours | ours at once | hand-written | muparser | ours/hand-written | "
                "at once/hand-written | ours/muparser | at once/muparser\n");
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto& s = samples[g];
        std::printf("%s", groups[g].name.c_str());
        for (const auto& contestant : s) {
            // A sample is the time of a whole pass, so it is divided by the points in it: 3390 ns
            // a pass prints as 10.0.
            std::printf(" | %.1f", bench::SpreadOf(contestant).median / PlotWidth);
        }
        // Indexes into the contestants: 0 ours, 1 ours at once, 2 hand-written, 3 muparser. A
        // ratio below 1 means the first of the pair is faster.
        for (const auto& [ours, other] : {std::pair{0, 2}, {1, 2}, {0, 3}, {1, 3}}) {
            const auto ratios = bench::Ratios(s[static_cast<std::size_t>(ours)],
                                              s[static_cast<std::size_t>(other)]);
            std::printf(" | %s", Figure(bench::SpreadOf(ratios), "%.2f [%.2f, %.2f]").c_str());
        }
        std::printf("\n");
    }
    // A disagreement does not stop the timing; the table is still printed and only the exit code
    // tells.
    return agree ? 0 : 1;
}
