// The fused instructions and their guard windows against the plain transcription, at both
// ends of every binade: a window one binade too wide shows as a wrong value or a missing error.
#include <bit>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "reference_evaluator.h"
#include "test_support.h"

namespace {

using exprtest::Compile;
using exprtest::SameSingle;

class Fusion : public exprtest::ExprTest {};

// Both signs of the smallest, a middle and the largest magnitude of every exponent field,
// and the specials.
std::vector<float> BinadeEnds() {
    std::vector<float> points = {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()};
    for (std::uint32_t field = 0; field < 256; ++field) {
        for (std::uint32_t mantissa : {0u, 0x2D5A3Bu, 0x7FFFFFu}) {
            const float v = std::bit_cast<float>(field << 23 | mantissa);
            points.push_back(v);
            points.push_back(-v);
        }
    }
    return points;
}

// Each shape with K and N replaced by constants: X first (fused with its push), or a value
// computed before (the instruction alone), as the last instruction and before another; and
// products and quotients of two computed values.
const char* const Shapes[] = {
    "X*K",   "K*X",     "(X+0)*K", "X*K+1",     "X/K",         "K/X",         "(X+0)/K", "K/X-1",
    "X+K",   "K+X",     "X-K",     "K-X",       "X^N",         "(X+0)^N",     "X^N*2",   "X*X",
    "X*X-1", "(X+0)*X", "(X+0)/X", "1-(X+0)*K", "(X+0)*(X+K)", "(X+K)/(X+0)",
};

const char* const Constants[] = {"0",    "1E-45",  "1E-38",  "1E-30",    "0.1",
                                 "1",    "3.5",    "7",      "1E19",     "1E30",
                                 "1E38", "3.4E38", "(-2.5)", "(-1E-40)", "1E39"};

const char* const Exponents[] = {"0",    "1",    "2",    "3",     "4",     "5",   "7",
                                 "40",   "63",   "64",   "128",   "129",   "300", "32767",
                                 "(-1)", "(-2)", "(-3)", "(-44)", "(-129)"};

std::string Replace(std::string text, char name, const std::string& by) {
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + by.size())) {
        text.replace(at, 1, by);
    }
    return text;
}

// Every formula of the shapes above.
std::vector<std::string> Formulas() {
    std::vector<std::string> formulas;
    for (const std::string shape : Shapes) {
        if (shape.find('N') != std::string::npos) {
            for (const char* n : Exponents) {
                formulas.push_back(Replace(shape, 'N', n));
            }
        } else if (shape.find('K') != std::string::npos) {
            for (const char* k : Constants) {
                formulas.push_back(Replace(shape, 'K', k));
            }
        } else {
            formulas.push_back(shape);
        }
    }
    return formulas;
}

// Empty when the formula gives the transcription's error and single at every point, else the
// first point where it does not.
std::string Disagreement(const std::string& text, const std::vector<float>& points) {
    if (Compile(text) != 0) {
        return text + " does not compile";
    }
    for (float x : points) {
        float fast = -0.0625f;
        float plain = -0.0625f;
        int fastErr = -1;
        int plainErr = -1;
        expr::EvaluateExpression(x, 0.0f, fast, fastErr);
        reference::Evaluate(x, 0.0f, plain, plainErr);
        if (fastErr != plainErr || !SameSingle(fast, plain)) {
            std::ostringstream os;
            os << '"' << text << '"' << std::hexfloat << " at X=" << x << ": fast " << fast
               << " error " << fastErr << ", plain " << plain << " error " << plainErr;
            return os.str();
        }
    }
    return {};
}

TEST_F(Fusion, WindowsKeepEveryValueAndErrorAtTheEndsOfEachBinade) {
    const std::vector<float> points = BinadeEnds();
    for (const std::string& text : Formulas()) {
        const std::string d = Disagreement(text, points);
        ASSERT_TRUE(d.empty()) << d;
    }
}

// Every function of X, pushed in one step, as the whole formula, before an operation and
// after another value.
TEST_F(Fusion, FunctionsOfXAgreeInEveryPlace) {
    const std::vector<float> points = BinadeEnds();
    for (const char* f : {"-", "SIN", "COS", "TAN", "ARCTAN", "LN", "LOG", "EXP", "SQRT", "SQR",
                          "ABS", "FRAC", "ROUND", "TRUNC"}) {
        const std::string call = Replace("(F(X))", 'F', f);
        for (const char* shape : {"F", "F*3", "0.5-F", "(X+1)*F"}) {
            const std::string d = Disagreement(Replace(shape, 'F', call), points);
            ASSERT_TRUE(d.empty()) << d;
        }
    }
}

} // namespace
