// The three help texts. Lines 1 to 30 share one layout: an empty line, the topic's own
// paragraph on the formula (lines 2 to 6), an empty line, then the same list of the formula
// language; from line 31 each page explains its own form.
#include <iterator>

#include "help/help.h"

namespace help {

namespace {
const std::string_view LanguageLines[] = {
    "   +,-,*,/,     The basic arithmetic operators",
    "   unary +,-               ,,",
    "   ()           Parentheses to better express your function",
    "   ^            Power function : A^B ==> A raised to the power of B.",
    "                Note: If B is real and A < 0, then A^B is undefined.",
    "                B is Real if Frac(B) <> 0 or B Not In [-32767..32767]",
    "   Sqr          Square",
    "   Sqrt         Square root",
    "   Exp          Exponential",
    "   Ln           Natural Logarithm",
    "   Log          Logarithm to base 10",
    "   Pi           An internal constant for 3.141592654...",
    "   Sin          Sine of an argument in radians",
    "   Cos          Cosine of an argument in radians",
    "   Tan          Tangent of an argument in radians",
    "   Arctan       ArcTangent returns a value in range -\xE3"
    "/2..\xE3"
    "/2",
    "   Abs          Absolute value",
    "   Round        Argument must be in range -32767..32767",
    "   Trunc        Argument must be in range -32767..32767",
    "   Frac         Returns the fraction portion of its argument",
    "",
    "   e.g.   Exp(-X/Pi)*Cos(X^3 + Sqr(X) - Ln(12.3)) is valid.",
    "",
};

// Exactly five entries are needed: HelpText keeps only a pointer to them, and HelpLine reads
// indexes 0 to 4 with no count to check against.
const std::string_view RootIntro[] = {
    "     The F(x) prompts for the function whose root is to be determined.",
    "It must be written in terms of the only variable X, with the syntax",
    "of an ordinary programming-language expression, and it is evaluated",
    "with that language's rules of precedence. The operators and functions",
    "you may use are the following :",
};

const std::string_view RootForm[] = {
    "     Two initial guesses are needed. Enter them at X-Low and X-High",
    "so that X-High > X-Low. F(X) at the two guesses should be of opposite",
    "sign, so that a root exists between them.",
    "",
    "     Then enter the Precision, the accuracy with which you want the",
    "root to be evaluted. Of course, the more precise you want it, the",
    "longer it takes to find.",
    "",
    "     After correct input you may plot the function between X-Low and",
    "X-High (the function is sampled at many consecutive intervals), go",
    "back to change the parameters, or proceed to find the root.",
    "",
    "     Before any method is offered, the properties of the function on",
    "the interval are examined: whether it is monotone, and whether its",
    "derivative is monotone too. These properties decide",
    "which of the root finding algorithms Bisection, Regula-Falsi, Chord or",
    "Newton-Raphson is or are suitable for the job. Choose one of them",
    "and watch it converge step by step.",
    "",
};

// Bound by the same five-line layout as RootIntro; a sixth entry would never be shown.
const std::string_view IntegrationIntro[] = {
    "     The F(x) prompts for  the function that  is to be integrated.  It",
    "must be written in terms of the only variable X, with the syntax of",
    "an ordinary programming-language expression, and it is evaluated",
    "with that language's rules of precedence. The operators and functions",
    "you may use are the following :",
};

const std::string_view IntegrationForm[] = {
    "     Two limits are needed: enter them at Lower Limit and Upper Limit.",
    "The two limits cannot be equal.",
    "",
    "     Then enter the number of intervals. The more intervals, the",
    "better the approximation, but the longer it takes. The number of",
    "intervals must be greater than zero, and must be even  for Simpson's",
    "Rule.",
    "",
    "     After correct input you may plot the function between the two",
    "limits, go back to change the parameters, or integrate the function",
    "with the algorithm of your choice: the Mid-point, the Trapezoidal or",
    "Simpson's Rule. Each step of the chosen rule is drawn on the plot,",
    "and the area computed so far is shown beside it. The speed of the",
    "animation can be changed while it runs with the digits 0 to 9, +",
    "and -.",
    "",
};

const std::string_view DifferentialIntro[] = {
    "     The F'(x,y) prompts  for the function that is to be  solved.  It",
    "is the right-hand side of the equation Y' = F'(X,Y), written in terms",
    "of the variables X and Y with the syntax of an ordinary programming-",
    "language expression, evaluated with that language's precedence rules.",
    "The operators and functions you may use are the following :",
};

const std::string_view DifferentialForm[] = {
    "     A Lower and an Upper limit are needed. Enter them at X-Low and",
    "X-High; they cannot be equal, and X-Low must be less than X-High.",
    "",
    "     Then enter the value of Y at X-Low (the initial value), and the",
    "number of intervals, which must be greater than zero. The more",
    "intervals, the better the approximation, but the longer the",
    "computation takes.",
    "",
    "",
    "     After correct input you may proceed to solve the differential",
    "equation or go back to change the parameters. To solve it, select",
    "the algorithm: Euler's method or the Runge-Kutta method; the solution",
    "is computed first and then drawn step by step.",
    "",
    "",
};

} // namespace

// The extern declaration in help.h gives this const object external linkage; without it the name
// would be private to this file. It holds pointers into the arrays above, which last as long as
// the program, so copies of it stay valid.
const HelpText RootHelp{RootIntro, RootForm, static_cast<int>(std::size(RootForm))};
const HelpText IntegrationHelp{IntegrationIntro, IntegrationForm,
                               static_cast<int>(std::size(IntegrationForm))};
const HelpText DifferentialHelp{DifferentialIntro, DifferentialForm,
                                static_cast<int>(std::size(DifferentialForm))};

std::string_view HelpLine(const HelpText& text, int line) {
    constexpr int languageFirst = 8;
    // 8 + 23 = 31, worked out from the array so that the two ranges always meet without a gap.
    constexpr int formFirst = languageFirst + static_cast<int>(std::size(LanguageLines));
    if (line >= 2 && line <= 6) {
        return text.intro[line - 2];
    }
    if (line >= languageFirst && line < formFirst) {
        return LanguageLines[line - languageFirst];
    }
    if (line >= formFirst && line < formFirst + text.formCount) {
        return text.form[line - formFirst];
    }
    // Also the answer for zero, negative numbers and lines past the end, so a caller may ask
    // beyond the page and get empty text.
    return {};
}

// The number of the last line, trailing blank included: 30 + 19 = 49 for the root page. It must
// equal formFirst - 1 + formCount in HelpLine, or the page's end would be cut off or followed by
// extra empty lines.
int HelpLineCount(const HelpText& text) { return 30 + text.formCount; }

} // namespace help
