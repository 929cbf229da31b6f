// Literal conversion: the accepted forms, rounding to single, and no dependence on the locale.
#include <clocale>
#include <cstdlib>
#include <limits>

#include "expr/literal.h"
#include "test_support.h"

namespace {

using exprtest::Bits;

// Feeds literal texts to expr::ConvertLiteral and compares each accepted result bit for bit with
// the float written beside it, then compiles and evaluates a formula under a locale whose decimal
// separator is a comma. The table drives one parameterised test per row. The locale test changes
// process-wide state through setlocale, so its fixture puts "C" back afterwards, even when the
// test is skipped or fails.
struct LiteralCase {
    const char* text;
    bool ok;
    float value; // checked when ok
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its text.
std::ostream& operator<<(std::ostream& os, const LiteralCase& c) {
    return os << '"' << c.text << '"';
}

const float Inf = std::numeric_limits<float>::infinity();

const LiteralCase LiteralCases[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"007", true, 7},
    {"2.5", true, 2.5f},
    {".5", true, 0.5f},
    {"3.", true, 3},
    {".", true, 0},
    {"1E5", true, 1E5f},
    {"1E+5", true, 1E5f},
    {"2.5E-3", true, 2.5E-3f},
    {".5E1", true, 5},
    {"1.E2", true, 100},
    {"0.1", true, 0.1f},
    {"3.1415927", true, 3.1415927f},
    {"16777217", true, 16777216}, // halfway: to the even neighbour
    {"16777219", true, 16777220},
    {"3.4028235E38", true, 3.4028235E38f},
    {"3.40282356E38", true, 3.4028235E38f},
    {"3.4028236E38", true, Inf},
    {"3.5E38", true, Inf},
    {"1E39", true, Inf},
    {"1E99999999999", true, Inf},
    {"1.4E-45", true, 1.4E-45f},
    {"1E-46", true, 0},
    {"1E-99999999999", true, 0},
    {"0.000E99999", true, 0},
    {"", false, 0},
    {"E5", false, 0},
    {"1E", false, 0},
    {"1E+", false, 0},
    {"1.2.3", false, 0},
    {"1E5E3", false, 0},
    {"1E2.5", false, 0},
    {"1..2", false, 0},
    {"..", false, 0},
};

class LiteralTable : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralTable, ConvertsToTheNearestSingle) {
    const LiteralCase& c = GetParam();
    // No accepted row expects -99, so finding it afterwards shows that a refused text left value
    // alone.
    float value = -99.0f;
    ASSERT_EQ(expr::ConvertLiteral(c.text, value), c.ok);
    if (c.ok) {
        // Bits tells 0 from -0, which == would not: "1E-46" has to underflow to plain +0.
        EXPECT_EQ(Bits(value), Bits(c.value)) << std::hexfloat << value;
    } else {
        EXPECT_EQ(value, -99.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LiteralTable, ::testing::ValuesIn(LiteralCases));

// A locale whose decimal separator is a comma, or none if no such locale is installed.
const char* CommaLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8"}) {
        // A successful setlocale leaves the locale in force, and the caller relies on that: the
        // name returned is the one now set.
        if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
            return name;
        }
    }
    return nullptr;
}

class CommaLocaleTest : public exprtest::ExprTest {
protected:
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        ExprTest::TearDown();
    }
};

TEST_F(CommaLocaleTest, LiteralsReadTheSameUnderADecimalComma) {
    const char* name = CommaLocale();
    if (name == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed (Debian: locales-all)";
    }
    // The C library itself now stops at the point.
    ASSERT_EQ(std::strtof("1.5", nullptr), 1.0f) << name;
    ASSERT_EQ(exprtest::Compile("1.5*X+2.25E-1"), 0);
    EXPECT_EQ(Bits(expr::ConstantTable[0]), Bits(1.5f));
    EXPECT_EQ(Bits(expr::ConstantTable[1]), Bits(0.225f));
    float y = 0;
    int err = -1;
    // With X = 2 this is 1.5 * 2 + 0.225.
    expr::EvaluateExpression(2, 0, y, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Bits(y), Bits(3.0f + 0.225f));
    // The locale's own separator is no part of a literal: the comma gives error 2.
    EXPECT_EQ(exprtest::Compile("1,5"), 2);
}

} // namespace
