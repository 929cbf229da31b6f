// The rules' single-precision arithmetic: direction and width of the intervals, the even count
// of Simpson's rule, and areas rounded once from their exact value.
#include <gtest/gtest.h>

#include "topics/integration/strips.h"

namespace {
using namespace topics::integration;

TEST(Strips, DirectionAndWidthFollowTheLimits) {
    struct Case {
        float a, b;
        int n;
        int dir;
        float h;
    };
    const Case cases[] = {
        {0, 1, 4, 1, 0.25f}, {1, 0, 4, -1, 0.25f}, // downwards: the width stays positive
        {2, 1, 1, -1, 1.0f}, {-1, 1, 2, 1, 1.0f},  {0, 1, 3, 1, 1.0f / 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Direction(c.a, c.b), c.dir) << c.a << " to " << c.b;
        EXPECT_EQ(StepWidth(c.a, c.b, c.n), c.h) << c.a << " to " << c.b << " n " << c.n;
    }
    // Going down, the points run from a towards b.
    EXPECT_EQ(NextPoint(-1, 0.25f, 1.0f), 0.75f);
}

TEST(Strips, SimpsonGetsAnEvenCount) {
    const int cases[][2] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {41, 42}, {998, 998}, {999, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(SimpsonIntervals(c[0]), c[1]) << c[0];
    }
}

// Cases where rounding after every operation gives another single than rounding the exact
// value once; the reference is exact in double before its one rounding.
TEST(Strips, AreasAreRoundedOnceFromTheirExactValue) {
    struct Case {
        float f0, f1, f2;
    };
    const float h = 0.1f;
    const Case trapezoids[] = {{0.806678355f, 1.16517937f, 0}, {1.18580723f, 1.33803475f, 0}};
    for (const Case& c : trapezoids) {
        const float exact = static_cast<float>(double{h} * (double{c.f0} + c.f1) / 2);
        const float stepwise = h * (c.f0 + c.f1) / 2.0f;
        ASSERT_NE(exact, stepwise);
        EXPECT_EQ(TrapezoidArea(1, h, c.f0, c.f1), exact) << c.f0 << " " << c.f1;
        EXPECT_EQ(TrapezoidArea(-1, h, c.f0, c.f1), -exact);
    }
    const Case parabolas[] = {{0.647520244f, 1.38959825f, 1.13166142f},
                              {1.5074811f, 1.93683434f, 1.11768174f}};
    for (const Case& c : parabolas) {
        const float exact = static_cast<float>(double{h} * (double{c.f0} + 4.0 * c.f1 + c.f2) / 3);
        const float stepwise = h * (c.f0 + 4.0f * c.f1 + c.f2) / 3.0f;
        ASSERT_NE(exact, stepwise);
        EXPECT_EQ(SimpsonArea(1, h, c.f0, c.f1, c.f2), exact) << c.f0 << " " << c.f1;
        EXPECT_EQ(SimpsonArea(-1, h, c.f0, c.f1, c.f2), -exact);
    }
}

TEST(Strips, TheSumIsRoundedAfterEveryAddition) {
    // Ten strips of 0.1 in single add up to 1.0000001, not to 1.
    float sum = 0;
    for (int i = 0; i < 10; ++i) {
        sum = AddArea(sum, 0.1f);
    }
    EXPECT_EQ(sum, 1.00000012f);
}

} // namespace
