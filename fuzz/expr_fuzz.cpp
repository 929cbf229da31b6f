// libFuzzer target: any byte string as a formula, compiled and evaluated at special and
// arbitrary points. The fast evaluator must agree with the plain transcription bit for bit, and
// all the points in one call with one point a call; the sanitizers catch any crash, undefined
// behaviour or access outside the tables.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "expr/expr.h"
#include "reference_evaluator.h"

namespace {

bool SameSingle(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) ||
           std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// FNV-1a of the input: two more points that differ from input to input.
std::uint64_t Hash(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) {
        h = (h ^ data[i]) * 1099511628211ull;
    }
    return h;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    expr::FormulaText.assign(reinterpret_cast<const char*>(data), size);
    int err = -1;
    expr::CompileExpression(err);
    Check(err == 0 || err == 1 || err == 2 || err == 3 || err == 11);
    Check(expr::FormulaText.size() <= static_cast<std::size_t>(expr::MaxFormulaLength));

    const std::uint64_t h = Hash(data, size);
    const float inf = std::numeric_limits<float>::infinity();
    const float points[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            2.5f,
                            -32767.5f,
                            32767.0f,
                            88.73f,
                            89.0f,
                            -89.0f,
                            1.7E19f,
                            1E38f,
                            -1E38f,
                            inf,
                            std::nanf(""),
                            1.4E-45f,
                            std::bit_cast<float>(static_cast<std::uint32_t>(h)),
                            std::bit_cast<float>(static_cast<std::uint32_t>(h >> 32))};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const float x = points[i];
        const float y = points[(i * 7 + 3) % std::size(points)];
        const float untouched = -1.25f;
        float fast = untouched;
        int fastErr = -1;
        expr::EvaluateExpression(x, y, fast, fastErr);
        if (err != 0) {
            Check(fastErr == expr::NoExpression && SameSingle(fast, untouched));
            continue;
        }
        float plain = untouched;
        int plainErr = -1;
        reference::Evaluate(x, y, plain, plainErr);
        Check(fastErr == plainErr && SameSingle(fast, plain));
        Check((fastErr == 0) == expr::ExprErrorText(fastErr).empty());
    }

    // All the points in one call, at one Y, as one point a call gives them.
    constexpr std::size_t Count = std::size(points);
    const float y = points[h % Count];
    float many[Count];
    int manyErr[Count];
    std::fill(std::begin(many), std::end(many), -1.25f);
    expr::EvaluateExpressions(points, static_cast<int>(Count), y, many, manyErr);
    for (std::size_t i = 0; i < Count; ++i) {
        float one = -1.25f;
        int oneErr = -1;
        expr::EvaluateExpression(points[i], y, one, oneErr);
        Check(manyErr[i] == oneErr && SameSingle(many[i], one));
    }
    return 0;
}
