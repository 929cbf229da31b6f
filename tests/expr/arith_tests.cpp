// The guarded operations against the plain extended-precision definitions: the fast paths
// must give the same single and the same error code for every input.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "expr/arith.h"
#include "expr/trig.h"
#include "reference_evaluator.h"
#include "test_support.h"

namespace {

using exprtest::Bits;
using exprtest::SameSingle;

expr::Outcome Fast(unsigned char code, float a, float b) {
    switch (code) {
    case '*':
        return expr::Times(a, b);
    case '/':
        return expr::Divide(a, b);
    case '^':
        return expr::Power(a, b);
    case 'S':
        return expr::Sine(a);
    case 'C':
        return expr::Cosine(a);
    case 'T':
        return expr::Tangent(a);
    case 'I':
        return expr::ArcTangent(a);
    case 'L':
        return expr::NaturalLog(a);
    case 'K':
        return expr::CommonLog(a);
    case 'E':
        return expr::Exponential(a);
    case 'O':
        return expr::SquareRoot(a);
    case 'Q':
        return expr::Square(a);
    case 'F':
        return {expr::FracPart(a), 0};
    case 'R':
        return expr::RoundHalfEven(a);
    default:
        return expr::Truncate(a);
    }
}

// The evaluator's own sine, cosine and arctangent (polynomials in double), as the codes
// 's', 'c' and 'i'.
expr::Outcome Polynomial(unsigned char code, float a) {
    switch (code) {
    case 's':
        return expr::trig::Sine(a);
    case 'c':
        return expr::trig::Cosine(a);
    default:
        return expr::trig::ArcTangent(a);
    }
}

bool IsPolynomial(unsigned char code) { return code == 's' || code == 'c' || code == 'i'; }

// Empty when both agree, else a description of the disagreement.
std::string Disagreement(unsigned char code, float a, float b) {
    float expected = -7.0f;
    const int err =
        reference::ApplyCode(IsPolynomial(code) ? code - 'a' + 'A' : code, a, b, expected);
    const expr::Outcome got = IsPolynomial(code) ? Polynomial(code, a) : Fast(code, a, b);
    if (got.err == err && (err != 0 || SameSingle(got.value, expected))) {
        return {};
    }
    std::ostringstream os;
    os << std::hexfloat << "op " << code << " a=" << a << " b=" << b << ": fast " << got.value
       << " err " << got.err << ", exact " << expected << " err " << err;
    return os.str();
}

const char UnaryCodes[] = "SCTILKEOQFRUsci";

std::vector<float> SpecialValues() {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> v = {
        0.0f,       -0.0f,         inf,       -inf,       std::nanf(""), 1.4E-45f,   -1E-40f,
        1.0f,       -1.0f,         88.72283f, 88.7229f,   89.0f,         89.00001f,  -89.0f,
        -88.99999f, 32767.0f,      32767.5f,  -32767.0f,  32768.0f,      1.7E19f,    1.7000001E19f,
        1E38f,      3.4028235E38f, 1E-38f,    1.5707964f, 1.5707963f,    3.1415927f, 4.712389f,
        2.5f,       -2.5f,         0.5f,      -0.5f};
    for (float f : {1E19f, 1E-19f, 1E37f, 1E-37f}) {
        v.push_back(f);
        v.push_back(-f);
    }
    return v;
}

TEST(Arith, UnaryOperationsAgreeAcrossTheWholeRange) {
    std::vector<float> inputs = SpecialValues();
    // A stride through every bit pattern: all exponents, both signs, NaNs and subnormals.
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 65521) {
        inputs.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> moderate(-100.0f, 100.0f);
    for (int i = 0; i < 60000; ++i) {
        inputs.push_back(moderate(rng));
    }
    for (const char* c = UnaryCodes; *c != 0; ++c) {
        for (float a : inputs) {
            const std::string d = Disagreement(static_cast<unsigned char>(*c), a, 0.0f);
            ASSERT_TRUE(d.empty()) << d;
        }
    }
}

// The hard cases of the polynomials: arguments closest to a multiple of pi/2 (where the
// reduced argument is smallest), on both sides of the reduction's limit 2^10 and of the
// arctangent's buckets, a few units in the last place either way.
TEST(Arith, PolynomialsAgreeAtTheirEdges) {
    std::vector<float> inputs;
    auto around = [&](float v) {
        for (int d = -3; d <= 3; ++d) {
            const float n = std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) +
                                                 static_cast<std::uint32_t>(d));
            inputs.push_back(n);
            inputs.push_back(-n);
        }
    };
    for (float v : {252.898209f, 0x1p10f, 1.5707964f, 3.1415927f, 4.712389f, 0x1p-5f, 32.0f}) {
        around(v);
    }
    for (int k = 1; k < 200000; k += 7) {
        around(static_cast<float>(k * 1.5707963267948966));
    }
    for (int e = -5; e <= 5; ++e) {
        for (int m = 0; m < 8; ++m) {
            around(std::ldexp(1.0f + static_cast<float>(m) / 8.0f, e));
        }
    }
    for (const char* c = "sci"; *c != 0; ++c) {
        for (float a : inputs) {
            const std::string d = Disagreement(static_cast<unsigned char>(*c), a, 0.0f);
            ASSERT_TRUE(d.empty()) << d;
        }
    }
}

TEST(Arith, BucketArcTangentsAreTheNearestDoubles) {
    for (int i = 0; i < expr::trig::detail::BucketCount; ++i) {
        const long double c = std::ldexp(1.0L + (2 * (i % 8) + 1) / 16.0L, i / 8 - 5);
        const double entry = expr::trig::detail::BucketArcTangents[i];
        const double nearest = static_cast<double>(std::atan(c));
        // One unit in the last place allowed: the rounding of atanl itself.
        EXPECT_LE(std::fabs(entry - nearest), std::nextafter(nearest, 4.0) - nearest)
            << "bucket " << i << std::hexfloat << ": " << entry << ", atan " << nearest;
    }
}

// Pairs spread over all magnitudes, and pairs whose guard quantity is within a few units in
// the last place of the limit.
std::vector<std::pair<float, float>> BinaryInputs(unsigned char code) {
    std::vector<std::pair<float, float>> pairs;
    std::mt19937 rng(code);
    auto anyBits = [&] { return std::bit_cast<float>(static_cast<std::uint32_t>(rng())); };
    std::uniform_real_distribution<double> logMagnitude(-45.0, 38.5);
    std::uniform_int_distribution<int> ulps(-4, 4);
    auto nudge = [&](float v) {
        return std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) +
                                    static_cast<std::uint32_t>(ulps(rng)));
    };
    const std::vector<float> specials = SpecialValues();
    for (float a : specials) {
        for (float b : specials) {
            pairs.emplace_back(a, b);
        }
    }
    for (int i = 0; i < 40000; ++i) {
        pairs.emplace_back(anyBits(), anyBits());
        const float a =
            static_cast<float>(std::pow(10.0, logMagnitude(rng))) * (rng() % 2 ? 1.0f : -1.0f);
        if (code == '^') {
            // b ln a near +-89, and integer exponents near the same limit.
            const float real =
                nudge(static_cast<float>((rng() % 2 ? 89.0 : -89.0) / std::log(std::fabs(a))));
            pairs.emplace_back(std::fabs(a), real);
            const int n = static_cast<int>(rng() % 300) - 150;
            const float base =
                nudge(static_cast<float>(std::exp((rng() % 2 ? 89.0 : -89.0) / (n == 0 ? 1 : n))));
            pairs.emplace_back(rng() % 2 ? base : -base, static_cast<float>(n));
            pairs.emplace_back(a, static_cast<float>(static_cast<int>(rng() % 65535) - 32767));
        } else {
            // a * b or a / b near 1e38.
            const float b = nudge(static_cast<float>(code == '*' ? 1E38 / a : a / 1E38));
            pairs.emplace_back(a, b);
            pairs.emplace_back(nudge(a), static_cast<float>(std::pow(10.0, logMagnitude(rng))));
        }
    }
    return pairs;
}

TEST(Arith, BinaryOperationsAgreeNearTheirLimits) {
    for (unsigned char code : {'*', '/', '^'}) {
        for (const auto& [a, b] : BinaryInputs(code)) {
            const std::string d = Disagreement(code, a, b);
            ASSERT_TRUE(d.empty()) << d;
        }
    }
}

// Every single, every unary operation: minutes of work, run on demand with
// --gtest_also_run_disabled_tests --gtest_filter=Arith.DISABLED_*
TEST(Arith, DISABLED_UnaryOperationsAgreeOnEverySingle) {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> failures{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (std::uint64_t bits = t; bits < (1ull << 32); bits += threads) {
                const float a = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
                for (const char* c = UnaryCodes; *c != 0; ++c) {
                    if (!Disagreement(static_cast<unsigned char>(*c), a, 0.0f).empty()) {
                        ++failures;
                    }
                }
            }
        });
    }
    for (auto& w : workers) {
        w.join();
    }
    EXPECT_EQ(failures.load(), 0u);
}

} // namespace
