// The compiler: token codes, literals and the first error of each kind of bad formula.
#include <limits>
#include <vector>

#include "test_support.h"

namespace {

using exprtest::Compile;
using exprtest::ExprTest;
using exprtest::TokenText;

// One row of the compile table. GivesCodeOrFirstError passes text to Compile and compares the
// return with err. Only rows with err 0 go on to tokens and constants, so the empty tokens of an
// error row are never compared. The default for constants lets rows without literals leave it out.
struct CompileCase {
    std::string text;
    int err;
    std::string tokens;                // checked when err is 0
    std::vector<float> constants = {}; // checked when err is 0
};

// googletest prints a parameter with this operator in failure messages. It is found by
// argument-dependent lookup, so it has to stay in the same namespace as CompileCase.
std::ostream& operator<<(std::ostream& os, const CompileCase& c) {
    return os << '"' << c.text << '"';
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

const float Inf = std::numeric_limits<float>::infinity();

// Each token string spells the codes in order: M and P are unary minus and plus, W is PI, [n] is
// the nth literal and # closes the text. Literals are cut after 15 characters: 1.0000000000000E5
// loses its E5 and gives 1, while 12345678901234E5 ends at the bare E and gives 2. At the length
// limit, "X" plus 20 times "+X" is 41 codes whose first 40 end in "+", hence 2 and not 11; a
// leading minus shifts the cut to after an X, hence 11.
const CompileCase CompileCases[] = {
    // Empty and blank formulas.
    {"", 3, ""},
    {"     ", 3, ""},
    // Upper-casing, unary signs, blanks.
    {"x^2-4", 0, "X^[1]-[2]#", {2, 4}},
    {"-X^2", 0, "MX^[1]#", {2}},
    {"(-X)^2", 0, "(MX)^[1]#", {2}},
    {"+X", 0, "PX#"},
    {"X*(+Y)-(-PI)", 0, "X*(PY)-(MW)#"},
    {" s in ( x ) ", 2, ""},
    {" sin ( x ) ", 0, "S(X)#"},
    {"X", 0, "X#"},
    {"PI", 0, "W#"},
    {"7", 0, "[1]#", {7}},
    // Names, in the order they are tried.
    {"COS(X)+EXP(X)+FRAC(X)+ROUND(X)", 0, "C(X)+E(X)+F(X)+R(X)#"},
    {"LOG(X)", 0, "K(X)#"},
    {"LN(X)", 0, "L(X)#"},
    {"TRUNC(X)*TAN(X)", 0, "U(X)*T(X)#"},
    {"ARCTAN(X)/ABS(X)", 0, "I(X)/A(X)#"},
    {"SQRT(X)^SQR(X)^SIN(X)", 0, "O(X)^Q(X)^S(X)#"},
    {"LG(X)", 2, ""},
    {"B", 2, ""},
    {"K", 2, ""},
    {"Z", 2, ""},
    {"E", 2, ""},
    {"PIX", 2, ""},
    {"SIN", 2, ""},
    {"X#", 2, ""},
    {"X\t+1", 2, ""},
    {"X+\xE9", 2, ""},
    // Order of tokens.
    {"2X", 2, ""},
    {"X(1)", 2, ""},
    {"SIN X", 2, ""},
    {"2*-3", 2, ""},
    {"X^-1", 2, ""},
    {"X^", 2, ""},
    {"*X", 2, ""},
    {"/X", 2, ""},
    {"^X", 2, ""},
    {"X+", 2, ""},
    {"2**X", 2, ""},
    {"()", 2, ""},
    {"(*X)", 2, ""},
    {"(X)(X)", 2, ""},
    {"-", 2, ""},
    {"+-X", 2, ""},
    {"SIN(X)X", 2, ""},
    // Parentheses: a ")" with no open "(" is reported where it stands.
    {"((X)", 1, ""},
    {"X)", 1, ""},
    {")X(", 1, ""},
    {"(", 1, ""},
    {"X)+K", 1, ""},
    {"K+X)", 2, ""},
    // Literals.
    {"1E+5*X", 0, "[1]*X#", {100000}},
    {"1.5E-3+.25+3.", 0, "[1]+[2]+[3]#", {1.5E-3f, 0.25f, 3.0f}},
    {"1E", 2, ""},
    {"2E", 2, ""},
    {"1.2.3", 2, ""},
    {"1E5E3", 2, ""},
    {"1E+-5", 2, ""},
    {"2EXP(X)", 2, ""},
    {"X*.", 0, "X*[1]#", {0}},
    {"12345678901234567890", 0, "[1]#", {123456789012345.0f}},
    {"1.0000000000000E5", 0, "[1]#", {1}},
    {"12345678901234E5", 2, ""},
    {"1E39", 0, "[1]#", {Inf}},
    {"1E-50", 0, "[1]#", {0}},
    {"1E-45", 0, "[1]#", {1E-45f}},
    {"0E999999999", 0, "[1]#", {0}},
    {"X-" + Repeat("9", 300), 0, "X-[1]#", {999999999999999.0f}},
    // Length: 39 codes compile, 40 or more give 11 unless the first 40 fail the order check.
    {"X" + Repeat("+X", 19), 0, "X" + Repeat("+X", 19) + "#"},
    {"-X" + Repeat("+X", 19), 11, ""},
    {"-X" + Repeat("+X", 30), 11, ""},
    {"X" + Repeat("+X", 20), 2, ""},
    {"X" + Repeat("+X", 30), 2, ""},
    {"X" + Repeat("+X", 30) + "+B", 2, ""},
    {"-X" + Repeat("+X", 30) + ")", 1, ""},
    {Repeat("(", 20) + "X" + Repeat(")", 20), 11, ""},
    {Repeat("(", 19) + "X" + Repeat(")", 19), 0, Repeat("(", 19) + "X" + Repeat(")", 19) + "#"},
};

class CompileTable : public ExprTest, public ::testing::WithParamInterface<CompileCase> {};

TEST_P(CompileTable, GivesCodeOrFirstError) {
    const CompileCase& c = GetParam();
    ASSERT_EQ(Compile(c.text), c.err);
    if (c.err != 0) {
        return;
    }
    EXPECT_EQ(TokenText(), c.tokens);
    // The token text counts literals from 1 but ConstantTable from 0, so [1] is ConstantTable[0].
    // Comparing bits also tells 0 from -0.
    for (std::size_t k = 0; k < c.constants.size(); ++k) {
        EXPECT_EQ(exprtest::Bits(expr::ConstantTable[k]), exprtest::Bits(c.constants[k]))
            << "literal " << k + 1 << " is " << expr::ConstantTable[k];
    }
}

// Tests are numbered by the row's position, so a row inserted in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Formulas, CompileTable, ::testing::ValuesIn(CompileCases));

TEST_F(ExprTest, UpperCasesTheTextEvenWhenCompilingFails) {
    EXPECT_EQ(Compile("sin(x))"), 1);
    EXPECT_EQ(expr::FormulaText, "SIN(X))");
    EXPECT_EQ(Compile("arctan(y)*e"), 2);
    EXPECT_EQ(expr::FormulaText, "ARCTAN(Y)*E");
}

// Nothing is reset between the two compiles, so a digit left over from "10" would show. At X=3 the
// right result is 9-1=8, where a stale 10 would give -1.
TEST_F(ExprTest, ShorteningALiteralCompilesTheShorterOne) {
    ASSERT_EQ(Compile("X^2-10"), 0);
    ASSERT_EQ(Compile("X^2-1"), 0);
    EXPECT_EQ(TokenText(), "X^[1]-[2]#");
    EXPECT_EQ(expr::ConstantTable[1], 1.0f);
    float y = 0;
    int err = -1;
    expr::EvaluateExpression(3, 0, y, err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(y, 8.0f);
}

TEST_F(ExprTest, TextBeyondEightyCharactersIsCut) {
    // The 81st character would be an unmatched ")".
    EXPECT_EQ(Compile("X+1" + std::string(77, ' ') + ")"), 0);
    // "X+1" and 77 blanks fill all 80 places. In the next formula the "+" is the 80th character
    // and is kept, so error 2 shows that the cut comes no earlier.
    EXPECT_EQ(expr::FormulaText.size(), 80u);
    EXPECT_EQ(Compile("X+1" + std::string(76, ' ') + "+)"), 2);
    EXPECT_EQ(expr::FormulaText.size(), 80u);
}

TEST_F(ExprTest, AFailedCompileLeavesNothingToEvaluate) {
    ASSERT_EQ(Compile("X+1"), 0);
    ASSERT_EQ(Compile("X+"), 2);
    // A value the old formula cannot give: X+1 at X=1 would be 2. Finding 42 afterwards shows that
    // neither the old program nor the failed one wrote a result.
    float y = 42;
    int err = -1;
    expr::EvaluateExpression(1, 0, y, err);
    EXPECT_EQ(err, expr::NoExpression);
    EXPECT_EQ(y, 42.0f);
}

} // namespace
