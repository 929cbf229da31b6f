// Evaluation speed at the 339 abscissas of a plot, three ways: the formula evaluator, the same
// formulas written by hand (the limit), and muparser. Ends with a table of ns per evaluation.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "expr/expr.h"
#include "handwritten.h"

namespace {

constexpr int PlotWidth = 339;

struct Formula {
    const char* text;   // ours
    const char* muText; // the same in muparser's notation
    bench::HandWritten hand;
};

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
    const float step = (5.3f - low) / static_cast<float>(PlotWidth - 1);
    for (int i = 0; i < PlotWidth; ++i) {
        xs.push_back(low + static_cast<float>(i) * step);
    }
    return xs;
}

const std::vector<float> Xs = Abscissas();

int Compile(const char* text) {
    expr::FormulaText = text;
    int err = -1;
    expr::CompileExpression(err);
    return err;
}

void Ours(benchmark::State& state, const Formula* f) {
    if (Compile(f->text) != 0) {
        state.SkipWithError("does not compile");
        return;
    }
    float y = 0.0f;
    int err = 0;
    for (auto _ : state) {
        for (float x : Xs) {
            expr::EvaluateExpression(x, 0.0f, y, err);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(err);
        }
    }
    state.SetItemsProcessed(state.iterations() * PlotWidth);
}

void Hand(benchmark::State& state, const Formula* f) {
    float y = 0.0f;
    for (auto _ : state) {
        for (float x : Xs) {
            int err = f->hand(x, y);
            benchmark::DoNotOptimize(y);
            benchmark::DoNotOptimize(err);
        }
    }
    state.SetItemsProcessed(state.iterations() * PlotWidth);
}

double MuSquare(double v) { return v * v; }

void MuParser(benchmark::State& state, const Formula* f) {
    double x = 0.0;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineFun("sqr", MuSquare);
    parser.SetExpr(f->muText);
    parser.Eval();
    for (auto _ : state) {
        for (float xv : Xs) {
            x = xv;
            double y = parser.Eval();
            benchmark::DoNotOptimize(y);
        }
    }
    state.SetItemsProcessed(state.iterations() * PlotWidth);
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
        mu::Parser parser;
        parser.DefineVar("x", &x);
        parser.DefineFun("sqr", MuSquare);
        parser.SetExpr(f.muText);
        int differ = 0;
        double worst = 0.0;
        for (float xv : Xs) {
            float ours = 0.0f;
            int err = 0;
            expr::EvaluateExpression(xv, 0.0f, ours, err);
            float hand = 0.0f;
            const int handErr = f.hand(xv, hand);
            if (err != handErr || (err == 0 && std::bit_cast<std::uint32_t>(ours) !=
                                                   std::bit_cast<std::uint32_t>(hand))) {
                ++differ;
            }
            x = xv;
            const double mu = parser.Eval();
            if (err == 0 && std::isfinite(mu)) {
                worst = std::fmax(worst, std::fabs(ours - mu) / std::fmax(1.0, std::fabs(mu)));
            }
        }
        std::printf("%-48s %2d tokens, %d of %d points differ from the hand-written, "
                    "max relative difference to muparser %.1e\n",
                    f.text, tokens, differ, PlotWidth, worst);
        ok = ok && differ == 0;
    }
    return ok;
}

class TableReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> nsPerEval;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) {
                nsPerEval[run.benchmark_name()] = run.GetAdjustedRealTime() / PlotWidth;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    const bool agree = CheckAgreement();
    for (const Formula& f : Formulas) {
        benchmark::RegisterBenchmark((std::string("ours/") + f.text).c_str(), Ours, &f);
        benchmark::RegisterBenchmark((std::string("hand/") + f.text).c_str(), Hand, &f);
        benchmark::RegisterBenchmark((std::string("muparser/") + f.text).c_str(), MuParser, &f);
    }
    benchmark::Initialize(&argc, argv);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nns per evaluation, %d abscissas per run\n", PlotWidth);
    std::printf("formula | ours | hand-written | muparser | ours/hand-written | ours/muparser\n");
    for (const Formula& f : Formulas) {
        const std::string text = f.text;
        const double ours = reporter.nsPerEval["ours/" + text];
        const double hand = reporter.nsPerEval["hand/" + text];
        const double mu = reporter.nsPerEval["muparser/" + text];
        std::printf("%s | %.1f | %.1f | %.1f | %.2f | %.2f\n", f.text, ours, hand, mu,
                    hand > 0 ? ours / hand : 0.0, mu > 0 ? ours / mu : 0.0);
    }
    return agree ? 0 : 1;
}
