// Sampling the compiled formula at evenly spaced abscissas, with the progress line.
#include <array>
#include <cstddef>
#include <string>

#include "expr/expr.h"
#include "platform/colours.h"
#include "platform/extended.h"
#include "platform/graph.h"
#include "plot/plot.h"
#include "toolkit/cell_text.h"
#include "toolkit/format.h"
#include "toolkit/metrics.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"

namespace plot {

namespace graph = platform::graph;
namespace colours = platform::colours;
using toolkit::CharHeight;
using toolkit::CharWidth;

namespace {
constexpr int ProgressRow = 21; // graphics text row of the progress line
} // namespace

void SampleFunction(float a, float b, int n, SampleArray& samples, int& err) {
    // The step is rounded once to single; the abscissa is then accumulated in single.
    const float h = static_cast<float>((static_cast<platform::Extended>(b) - a) / (n - 1));
    toolkit::CellText({23, ProgressRow}, colours::LightCyan, "Sampling: ");
    err = 0;
    if (n < 1) {
        return;
    }
    n = n > MaxSamples ? MaxSamples : n;
    // All the points in one evaluation; each is shown, and kept, in turn up to the first error.
    std::array<float, MaxSamples> xs;
    std::array<float, MaxSamples> ys;
    std::array<int, MaxSamples> errs;
    float x = a;
    for (int i = 0; i < n; ++i) {
        xs[static_cast<std::size_t>(i)] = x;
        ys[static_cast<std::size_t>(i)] = samples[i + 1].Y;
        x = x + h;
    }
    expr::EvaluateExpressions(xs.data(), n, 0, ys.data(), errs.data());
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        samples[i] = {xs[at], ys[at]};
        err = errs[at];
        toolkit::ClearGraphRows(38 * CharWidth, ProgressRow * CharHeight);
        toolkit::CellText({38, ProgressRow}, colours::Magenta, toolkit::FormatInt(i, 4));
        toolkit::CellText({43, ProgressRow}, colours::Magenta,
                          RealThatFits(samples[i].Y, 10, 2, 43 * CharWidth));
        if (err != 0) {
            const std::string message = std::string(expr::ExprErrorText(err)) +
                                        " at X =" + toolkit::FormatReal(samples[i].X, 12, -1);
            toolkit::WaitAnyKey(1, graph::MaxY() / 25, colours::Black, colours::LightGrey, message);
            return;
        }
    }
}

} // namespace plot
