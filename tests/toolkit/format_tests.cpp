// The fixed and scientific number forms, the integer form, and their field widths.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "toolkit/format.h"

namespace {
using toolkit::FormatInt;
using toolkit::FormatReal;

struct RealCase {
    float x;
    int width;
    int decimals;
    const char* expected;
};

void CheckReal(const RealCase& c) {
    EXPECT_EQ(FormatReal(c.x, c.width, c.decimals), c.expected)
        << "FormatReal(" << c.x << ", " << c.width << ", " << c.decimals << ")";
}

TEST(FormatReal, ScientificForm) {
    const RealCase cases[] = {
        {123.5f, 0, 0, " 1.23500000000000E+0002"},
        {123.5f, -5, 3, " 1.23500000000000E+0002"}, // width <= 0: 23 characters
        {-2.5f, 12, -1, "-2.500E+0000"},
        {2.5f, 12, -1, " 2.500E+0000"},
        {0.001f, 12, -1, " 1.000E-0003"},
        {0.0f, 12, -1, " 0.000E+0000"},
        {-0.0f, 12, -1, " 0.000E+0000"}, // negative zero shows no sign
        {2.5f, 9, -1, " 2.5E+0000"},     // at least 2 digits: the field grows
        {2.5f, 1, -1, " 2.5E+0000"},
        {0.1f, 0, 0, " 1.00000001490116E-0001"}, // the exact single value, rounded
        {9.99996f, 12, -1, " 1.000E+0001"},      // rounding carries into the exponent
        {-9.9996f, 11, -1, "-1.00E+0001"},
        {3.0e38f, 0, 0, " 3.00000000549776E+0038"},
        {std::numeric_limits<float>::denorm_min(), 0, 0, " 1.40129846432482E-0045"},
        {1.5f, 14, -1, " 1.50000E+0000"},
    };
    for (const RealCase& c : cases) {
        CheckReal(c);
    }
}

TEST(FormatReal, FixedForm) {
    const RealCase cases[] = {
        {2.5f, 8, 3, "   2.500"},
        {-2.5f, 8, 3, "  -2.500"},
        {2.5f, 0, 3, " 2.50000000000000E+0000"}, // width 0 is always scientific
        {2.5f, 1, 3, "2.500"},                   // a narrow field grows
        {0.25f, 6, 2, "  0.25"},
        {0.75f, 1, 0, "1"}, // below 1 and rounded up
        {0.4f, 3, 0, "  0"},
        {2.5f, 1, 0, "3"}, // exact half: away from zero
        {-2.5f, 1, 0, "-3"},
        {0.125f, 1, 2, "0.13"},
        {2.675f, 1, 2, "2.67"},    // stored just below 2.675
        {9.9995f, 1, 3, "10.000"}, // stored just above: carry
        {999.9996f, 1, 3, "1000.000"},
        {-9.9995f, 8, 3, " -10.000"},
        {99.5f, 1, 0, "100"},
        {0.0f, 6, 3, " 0.000"},
        {-0.0f, 6, 3, " 0.000"},
        {-0.0001f, 1, 2, "-0.00"}, // below zero keeps its sign
        {1.0e-30f, 1, 3, "0.000"},
        {123456.0f, 1, 0, "123456"},
        {16777216.0f, 12, 1, "  16777216.0"},
        {1.0e20f, 1, 0, "100000002004087734272"}, // all digits of the stored value
        {0.1f, 1, 12, "0.100000001490"},
    };
    for (const RealCase& c : cases) {
        CheckReal(c);
    }
}

TEST(FormatReal, ExponentOf36OrMoreFallsBackTo18Digits) {
    const RealCase cases[] = {
        {2.0e36f, 1, 2, " 1.99999992338063249E+0036"},
        {-3.0e38f, 8, 0, "-3.00000000549775576E+0038"},
        {2.0e36f, 30, 2, "     1.99999992338063249E+0036"}, // a wider field pads
        // 1E36 is stored just below 10^36: exponent 35, still fixed.
        {1.0e36f, 1, 2, "999999961690316245365415600208216064.00"},
        {9.0e35f, 1, 0, "899999997212549626534609077604974592"},
    };
    for (const RealCase& c : cases) {
        CheckReal(c);
    }
}

TEST(FormatReal, NonNumbers) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RealCase cases[] = {
        {nan, 1, 2, "NAN"},
        {nan, 6, 2, "   NAN"},
        {-nan, 6, -1, "   NAN"},
        {inf, 1, 2, "INF"},
        {-inf, 1, 2, "-INF"},
        {-inf, 6, 2, "  -INF"},
        {inf, 0, 0, "                    INF"},
    };
    for (const RealCase& c : cases) {
        CheckReal(c);
    }
}

TEST(FormatReal, ResultsAreAtMost80Characters) {
    EXPECT_EQ(FormatReal(1.5f, 200, 1).size(), 80u);
    EXPECT_EQ(FormatReal(-1.5f, 200, -1).size(), 80u);
    EXPECT_EQ(FormatReal(-1.5f, 200, -1).substr(0, 6), "-1.500");
    EXPECT_LE(FormatReal(-9.0e35f, 1, 500).size(), 80u);
}

TEST(FormatReal, IgnoresTheLocale) {
    // A locale with a decimal comma, where one is installed.
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
    const char* found = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(FormatReal(2.5f, 8, 3), "   2.500");
    EXPECT_EQ(FormatReal(-2.5f, 12, -1), "-2.500E+0000");
    std::setlocale(LC_ALL, "C");
}

TEST(FormatInt, Forms) {
    struct Case {
        long n;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {7, 3, "  7"},       {-12, 0, "-12"}, {-12, -4, "-12"},
        {12345, 3, "12345"}, {0, 0, "0"},     {-2147483647L - 1, 0, "-2147483648"},
        {42, 6, "    42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatInt(c.n, c.width), c.expected) << c.n << " width " << c.width;
    }
    EXPECT_EQ(FormatInt(1, 500).size(), 80u);
}

} // namespace
