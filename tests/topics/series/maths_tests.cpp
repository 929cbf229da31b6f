// The argument reductions of the four series, against values worked by hand from their
// identities, and the recurrences at the points where their result is known.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "topics/series/maths.h"

namespace {
using namespace topics::series;

TEST(SeriesReduction, LnSplitsZIntoMantissaAndDecimalExponent) {
    struct Case {
        float z;
        float f; // 0.1 <= F < 1
        int e;
    };
    const Case cases[] = {
        {12.34f, 0.1234f, 2},
        {1.0f, 0.1f, 1},
        {0.5f, 0.5f, 0},
        {0.001f, 0.1f, -2},
        {9.999f, 0.9998999596f, 1},
        {3.0e38f, 0.3f, 39},
        {1.0e-40f, 0.9999946101f, -40}, // a subnormal single, 9.999946101E-0041
    };
    for (const Case& c : cases) {
        const LnReduction r = ReduceLn(c.z);
        EXPECT_EQ(r.f, c.f) << c.z;
        EXPECT_EQ(r.e, c.e) << c.z;
        EXPECT_EQ(r.x, c.f - 1.0f) << c.z; // one subtraction, rounded once
        EXPECT_EQ(r.constant, static_cast<float>(c.e * 2.302585092994045684L)) << c.z;
    }
}

TEST(SeriesReduction, ExpTakesTheNearestIntegerWithTiesToEven) {
    struct Case {
        float z;
        int n;
        float f;
    };
    const Case cases[] = {
        {2.5f, 2, 0.5f},
        {3.5f, 4, -0.5f},
        {-2.5f, -2, -0.5f},
        {0.4f, 0, 0.4f},
        {12.78f, 13, 12.78f - 13.0f},
        {88.5f, 88, 0.5f},
        {-88.5f, -88, -0.5f},
        // exp(-89) is a subnormal single, not 0.
        {-88.6f, -89, -88.6f + 89.0f},
        {-89.0f, -89, 0.0f},
    };
    for (const Case& c : cases) {
        const ExpReduction r = ReduceExp(c.z);
        EXPECT_EQ(r.n, c.n) << c.z;
        EXPECT_EQ(r.f, c.f) << c.z;
        EXPECT_EQ(r.expN, static_cast<float>(std::exp(static_cast<long double>(c.n)))) << c.z;
        EXPECT_NE(r.expN, 0.0f) << c.z;
    }
    // Beyond the single range exp(89) is infinite.
    EXPECT_EQ(ReduceExp(88.6f).expN, std::numeric_limits<float>::infinity());
}

TEST(SeriesReduction, SineAndCosineFoldIntoTheFirstEighthOfAPeriod) {
    constexpr long double pi = 3.14159265358979323846L;
    struct Case {
        const char* name;
        TrigReduction (*reduce)(float);
        float z;
        int n;
        double y; // to single precision
        bool sineSeries;
        int overallSign;
        int foldSign;
    };
    const Case cases[] = {
        // 4 - pi = 0.8584073 >= pi/4: Y = pi/2 - 0.8584073, the other function's series.
        {"sin 4", ReduceSin, 4.0f, 1, 0.7123890, false, -1, 1},
        {"cos 4", ReduceCos, 4.0f, 1, 0.7123890, true, -1, 1},
        {"sin 0", ReduceSin, 0.0f, 0, 0.0, true, 1, 1},
        {"sin -1", ReduceSin, -1.0f, 0, 0.5707963, false, -1, 1},
        // 3 > pi/2: folded to pi - 3, which for the cosine turns the sign.
        {"cos 3", ReduceCos, 3.0f, 0, 0.1415927, false, -1, -1},
        {"sin 3", ReduceSin, 3.0f, 0, 0.1415927, true, 1, 1},
        {"cos -0.5", ReduceCos, -0.5f, 0, 0.5, false, 1, 1},
        // 100000 - 31830 pi = 3.1058362 (as a single) > pi/2: folded to 0.0357565.
        {"sin 100000", ReduceSin, 100000.0f, 31830, 0.0357565, true, 1, 1},
    };
    for (const Case& c : cases) {
        const TrigReduction r = c.reduce(c.z);
        EXPECT_EQ(r.n, c.n) << c.name;
        EXPECT_EQ(r.a, std::fabs(c.z)) << c.name;
        EXPECT_EQ(r.r, static_cast<float>(std::fabs(c.z) - c.n * pi)) << c.name;
        EXPECT_NEAR(r.y, c.y, 1e-7) << c.name;
        EXPECT_EQ(r.sineSeries, c.sineSeries) << c.name;
        EXPECT_EQ(r.overallSign, c.overallSign) << c.name;
        EXPECT_EQ(r.foldSign, c.foldSign) << c.name;
    }
}

TEST(SeriesTerms, KnownSums) {
    // Ln of 1: ln(1 - 0.9) + ln 10 converges slowly to 0.
    const LnReduction ln1 = ReduceLn(1.0f);
    LnTerms ln;
    for (int i = 0; i < 10; ++i) {
        AddLnTerm(ln1, ln);
    }
    EXPECT_NEAR(ln.approximation, 0.18, 0.01);
    for (int i = 10; i < 100; ++i) {
        AddLnTerm(ln1, ln);
    }
    EXPECT_NEAR(ln.approximation, 3e-6, 1e-6);
    EXPECT_EQ(ln.i, 100);
    EXPECT_EQ(ln.sign, -1);

    // Exp with one term is exp(N).
    const ExpReduction e = ReduceExp(2.3f);
    ExpTerms exp;
    AddExpTerm(e, exp);
    EXPECT_EQ(exp.term, 1.0f);
    EXPECT_EQ(exp.approximation, e.expN);

    // Sin of 0: every term and the sum are 0.
    const TrigReduction zero = ReduceSin(0.0f);
    TrigTerms sin;
    for (int i = 0; i < 5; ++i) {
        AddTrigTerm(zero, sin);
        EXPECT_EQ(sin.t, 0.0f);
        EXPECT_EQ(sin.approximation, 0.0f);
    }
    EXPECT_EQ(TrigTermPower(zero, 2), 3);

    // Cos of 3: -cos(pi - 3).
    const TrigReduction three = ReduceCos(3.0f);
    TrigTerms cos;
    for (int i = 0; i < 6; ++i) {
        AddTrigTerm(three, cos);
    }
    EXPECT_NEAR(cos.approximation, -0.9899925, 1e-6);
    EXPECT_EQ(TrigTermPower(three, 1), 0);
}

} // namespace
