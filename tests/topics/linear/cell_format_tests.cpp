// The 8-character cell form: the fixed form cut from the 10-digit conversion, right-aligned
// without trailing zeros, and the short scientific form outside the fixed range.
#include <gtest/gtest.h>

#include <limits>

#include "topics/linear/cell_format.h"

namespace {
using topics::linear::FormatCell;

TEST(FormatCell, FixedAndScientificForms) {
    struct Case {
        float x;
        const char* expected;
    };
    const Case cases[] = {
        {2.5f, "     2.5"},
        {-2.5f, "    -2.5"},
        {10.0f, "      10"},
        {100.0f, "     100"},
        {1234.5f, "  1234.5"},
        {0.5f, "     0.5"},
        {1.0f / 3.0f, "0.333333"},
        {2.0f / 3.0f, "0.666666"}, // cut, not rounded
        {2.9999998f, "2.999999"},
        {12.345678f, "12.34567"},
        {0.001234f, "0.001234"},
        {-0.001234f, "-0.00123"},
        // The decimal a single stands for, not its binary value: 0.7 is 0.699999988079071,
        // 0.001234 is 0.00123399996664375.
        {0.1f, "     0.1"},
        {0.7f, "     0.7"},
        {-2.3f, "    -2.3"},
        // The limits of the fixed range: exponent 7 for positive values, 6 for negative ones.
        {12345678.0f, "12345678"},
        {10000000.0f, "10000000"},
        {123456789.0f, " 1.2E+08"},
        {-1234567.0f, "-1234567"},
        {-12345678.0f, "-1.2E+07"},
        {0.0001234f, "0.000123"},
        {-0.0001234f, "-1.2E-04"},
        {0.00001234f, " 1.2E-05"},
        {0.0001f, "  0.0001"}, // its binary value lies just below 1E-4
        {0.00009999f, " 1.0E-04"},
        {996000000.0f, " 1.0E+09"}, // two-digit rounding carries into the exponent
        {-3.4e38f, "-3.4E+38"},
        {1.0e-45f, " 1.4E-45"}, // the smallest denormal
        {0.0f, "       0"},
        {-0.0f, "       0"},
        {std::numeric_limits<float>::infinity(), "     INF"},
        {-std::numeric_limits<float>::infinity(), "    -INF"},
        {std::numeric_limits<float>::quiet_NaN(), "     NAN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCell(c.x), c.expected) << c.x;
    }
}

} // namespace
