// The evaluator: priorities and grouping, every guard, the power rules, and which error comes
// first. Values are compared bit for bit.
#include <limits>

#include "test_support.h"

namespace {

using exprtest::Bits;
using exprtest::Compile;
using exprtest::ExprTest;
using exprtest::SameSingle;

const float Inf = std::numeric_limits<float>::infinity();
// NaN is unequal to itself under ==, so a row that expects it depends on SameSingle for the
// comparison.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// One formula at one point. A formula that uses neither variable has 0 for x and y, and a row that
// expects an error has 0 as a filler in value, which the test does not read.
struct EvalCase {
    const char* text;
    float x;
    float y;
    int err;
    float value; // checked when err is 0
};

// The point is printed with the text because some formulas appear in several rows: 0/X gives 0 at
// X=5 but error 4 at X=0.
std::ostream& operator<<(std::ostream& os, const EvalCase& c) {
    return os << '"' << c.text << "\" at X=" << c.x << " Y=" << c.y;
}

// Powers group from the left, so 2^3^2 is 8^2=64. Exponentials are guarded at 89, slightly above
// the logarithm of the largest single, so results in between become infinite without an error: 81
// ln 3 is about 88.99 and gives Inf, 82 ln 3 is about 90.09 and gives 15. Sums have no such guard:
// 3E38+3E38 gives Inf, while 1E39*2 gives 6. A zero divisor is reported even under a zero
// numerator, and a zero factor gives 0 even against Inf. ROUND takes halves to the even neighbour:
// 2.5 to 2, 3.5 to 4.
const EvalCase EvalCases[] = {
    // Priorities and grouping.
    {"2^3^2", 0, 0, 0, 64},
    {"X^2^3", 2, 0, 0, 64},
    {"-2^2", 0, 0, 0, -4},
    {"-X^2", 3, 0, 0, -9},
    {"-(2)^2", 0, 0, 0, -4},
    {"(-2)^2", 0, 0, 0, 4},
    {"-X*2+1", 3, 0, 0, -5},
    {"+X-1", 5, 0, 0, 4},
    {"2+3*4", 0, 0, 0, 14},
    {"10-4-3", 0, 0, 0, 3},
    {"64/4/2", 0, 0, 0, 8},
    {"2*3^2", 0, 0, 0, 18},
    {"SQR(X)^2", 2, 0, 0, 16},
    {"2^SQRT(X)*3", 16, 0, 0, 48},
    {"X*Y", 2, 3, 0, 6},
    {"PI", 0, 0, 0, 3.1415927f},
    {"X-Y", 1, 0.25f, 0, 0.75f},
    // Powers.
    {"(-2)^3", 0, 0, 0, -8},
    {"(-2)^0.5", 0, 0, 16, 0},
    {"(-2)^40000", 0, 0, 16, 0},
    {"0^0", 0, 0, 14, 0},
    {"0^(-1)", 0, 0, 4, 0},
    {"0^(-0.5)", 0, 0, 4, 0},
    {"0^2", 0, 0, 0, 0},
    {"0^0.5", 0, 0, 0, 0},
    {"X^0", -7, 0, 0, 1},
    {"2^0.5", 0, 0, 0, 1.41421354f},
    {"10^40", 0, 0, 15, 0},
    {"10^(-40)", 0, 0, 0, 0},
    {"0.1^(-40)", 0, 0, 15, 0},
    {"0.1^40", 0, 0, 0, 0},
    {"10^38", 0, 0, 0, 0x1.2ced34p+126f}, // each product rounded: not the single nearest 1e38
    {"2^127", 0, 0, 0, 0x1p127f},
    {"2^128", 0, 0, 0, Inf}, // 128 ln 2 < 89: passes, beyond the single range
    {"3^81", 0, 0, 0, Inf},
    {"3^82", 0, 0, 15, 0},
    {"2^(-126)", 0, 0, 0, 0x1p-126f},
    {"2^(-149)", 0, 0, 0, 0}, // 149 ln 2 > 89
    {"X^(-3)", -2, 0, 0, -0.125f},
    {"X^2.5", 1E30f, 0, 15, 0},
    {"X^(-2.5)", 1E30f, 0, 0, 0},
    {"X^0.5", 4, 0, 0, 2},
    // Products and quotients.
    {"1/0", 0, 0, 4, 0},
    {"0/X", 5, 0, 0, 0},
    {"0/X", -3, 0, 0, 0},
    {"0/X", 0, 0, 4, 0},
    {"1E30*1E30", 0, 0, 6, 0},
    {"1E20*1E10", 0, 0, 0, 1E30f},
    {"1E19*1E19", 0, 0, 0, 1E19f * 1E19f}, // just below 1e38 once rounded to single
    {"1E38*1.0000001", 0, 0, 6, 0},
    {"1E38/0.5", 0, 0, 6, 0},
    {"1E38/2", 0, 0, 0, 5E37f},
    {"X*0", Inf, 0, 0, 0},
    {"1E-30/1E30", 0, 0, 0, 0},
    // Functions.
    {"LN(0)", 0, 0, 7, 0},
    {"LN(X)", -1, 0, 7, 0},
    {"LOG(-1)", 0, 0, 7, 0},
    {"LOG(100)", 0, 0, 0, 2},
    {"LN(1)", 0, 0, 0, 0},
    {"EXP(-100)", 0, 0, 0, 0},
    {"EXP(-89)", 0, 0, 0, 0},
    {"EXP(90)", 0, 0, 8, 0},
    {"EXP(X)", 89.0001f, 0, 8, 0},
    {"EXP(89)", 0, 0, 0, Inf},
    {"EXP(88.8)", 0, 0, 0, Inf},
    {"EXP(88.73)", 0, 0, 0, Inf},
    {"EXP(1)", 0, 0, 0, 2.71828175f},
    {"EXP(0)", 0, 0, 0, 1},
    {"SQR(2E19)", 0, 0, 9, 0},
    {"SQR(-2E19)", 0, 0, 9, 0},
    {"SQR(1.7E19)", 0, 0, 9, 0}, // the literal's single lies just above 1.7E19
    {"SQR(1.6999999E19)", 0, 0, 0, 1.6999999E19f * 1.6999999E19f},
    {"SQRT(-1)", 0, 0, 10, 0},
    {"SQRT(16)", 0, 0, 0, 4},
    {"ROUND(2.5)", 0, 0, 0, 2},
    {"ROUND(3.5)", 0, 0, 0, 4},
    {"ROUND(-2.5)", 0, 0, 0, -2},
    {"ROUND(-2.7)", 0, 0, 0, -3},
    {"ROUND(-0.4)", 0, 0, 0, 0}, // the integer 0, not -0
    {"TRUNC(-2.7)", 0, 0, 0, -2},
    {"TRUNC(-0.5)", 0, 0, 0, 0},
    {"ROUND(40000)", 0, 0, 5, 0},
    {"ROUND(X)", 32767, 0, 0, 32767},
    {"ROUND(X)", -32767.5f, 0, 5, 0},
    {"TRUNC(X)", 32767.5f, 0, 5, 0},
    {"TRUNC(X)", -32766.9f, 0, 0, -32766},
    {"FRAC(-2.75)", 0, 0, 0, -0.75f},
    {"FRAC(X)", -3, 0, 0, 0},
    {"ABS(X)", -1.5f, 0, 0, 1.5f},
    {"SIN(0)+COS(0)", 0, 0, 0, 1},
    {"TAN(0)", 0, 0, 0, 0},
    {"ARCTAN(1)", 0, 0, 0, 0.785398185f},
    {"SIN(X)/X", 0, 0, 4, 0},
    // Values beyond the single range are carried on.
    {"1E39", 0, 0, 0, Inf},
    {"1E39-1E39", 0, 0, 0, NaN},
    {"ROUND(X)", NaN, 0, 0, NaN},
    {"TRUNC(1E39)", 0, 0, 5, 0},
    {"LN(1E39)", 0, 0, 0, Inf},
    {"3E38+3E38", 0, 0, 0, Inf},
    {"1E39*2", 0, 0, 6, 0},
    // The first failing operation, in evaluation order, is the one reported.
    {"LN(0)+1/0", 0, 0, 7, 0},
    {"1/0+LN(0)", 0, 0, 4, 0},
    {"SQRT(-1)*LN(0)", 0, 0, 10, 0},
    {"1/X+LN(X-1)", 0, 0, 4, 0},
    {"1/X+LN(X-1)", 1, 0, 7, 0},
    {"2^3^(1/X)", 0, 0, 4, 0},
    {"EXP(90)^0", 0, 0, 8, 0},
    {"0^0*(1/0)", 0, 0, 14, 0},
};

class EvalTable : public ExprTest, public ::testing::WithParamInterface<EvalCase> {};

// Every formula here has to compile, including those that fail later, because the errors in this
// table come from evaluation. A compile error stops the test before anything is evaluated.
TEST_P(EvalTable, GivesValueOrFirstError) {
    const EvalCase& c = GetParam();
    ASSERT_EQ(Compile(c.text), 0);
    // No row expects this value, so finding it after the call means result was not written.
    const float untouched = -123.25f;
    float result = untouched;
    // Not a code that any row expects, so a call that leaves err unset fails the comparison below.
    int err = -1;
    expr::EvaluateExpression(c.x, c.y, result, err);
    ASSERT_EQ(err, c.err);
    if (c.err == 0) {
        // The message uses hexfloat because two singles that differ only in the last bit can look
        // the same in short decimal output.
        EXPECT_TRUE(SameSingle(result, c.value))
            << std::hexfloat << "got " << result << ", expected " << c.value;
    } else {
        // On an error the caller's result has to keep its old value, bit for bit; storing a
        // partial value or 0 there would fail.
        EXPECT_EQ(Bits(result), Bits(untouched)) << "result changed on an error";
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, EvalTable, ::testing::ValuesIn(EvalCases));

// Nothing is compiled here, so the test holds only if no formula remains from an earlier test in
// the same process.
TEST_F(ExprTest, NothingCompiledMeansNoExpression) {
    float result = 5;
    int err = -1;
    expr::EvaluateExpression(1, 2, result, err);
    EXPECT_EQ(err, expr::NoExpression);
    EXPECT_EQ(result, 5.0f);
}

// The second call changes only y, to a huge value that would swamp the result if it entered the
// sum. Both calls have to give 3*3-2=7.
TEST_F(ExprTest, FormulasWithoutYIgnoreIt) {
    ASSERT_EQ(Compile("X*X-2"), 0);
    float a = 0;
    float b = 0;
    int err = -1;
    expr::EvaluateExpression(3, 0, a, err);
    ASSERT_EQ(err, 0);
    expr::EvaluateExpression(3, -1E30f, b, err);
    ASSERT_EQ(err, 0);
    EXPECT_EQ(Bits(a), Bits(7.0f));
    EXPECT_EQ(Bits(b), Bits(7.0f));
}

} // namespace
