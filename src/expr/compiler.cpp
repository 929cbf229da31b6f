// Scanning the formula into one-byte tokens, then checking the order of the tokens.
#include "expr/compiler.h"

#include <string_view>

#include "expr/errors.h"
#include "expr/literal.h"
#include "expr/program.h"
#include "expr/state.h"

namespace expr {

namespace {

// The longest prefix of a literal that is converted; the rest is skipped.
constexpr int LiteralCut = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsFirstChar(char c) {
    constexpr std::string_view FirstChars = " ()*+-./0123456789ACEFLPRSTXY^";
    return FirstChars.find(c) != std::string_view::npos;
}

struct Name {
    std::string_view text;
    unsigned char code;
};

// Tried in this order, the first that stands in full wins: SQRT before SQR, LOG before LN.
constexpr Name Names[] = {
    {"COS", CosCode}, {"EXP", ExpCode},       {"FRAC", FracCode}, {"ROUND", RoundCode},
    {"PI", PiCode},   {"LOG", LogCode},       {"LN", LnCode},     {"TRUNC", TruncCode},
    {"TAN", TanCode}, {"ARCTAN", ArcTanCode}, {"ABS", AbsCode},   {"SQRT", SqrtCode},
    {"SQR", SqrCode}, {"SIN", SinCode},
};

struct Scanner {
    std::string_view text;
    std::size_t pos = 0;
    int depth = 0;
    int literalCount = 0;
    int err = 0;
};

// Codes beyond the MaxTokens-th are dropped; CompileExpression then reports the length.
void AppendCode(unsigned char code) {
    if (TokenCode.length < MaxTokens) {
        TokenCode.codes[static_cast<std::size_t>(TokenCode.length++)] = code;
    }
}

// literal = digits, "." and "E" characters, with "+" or "-" only right after an "E".
// Only the first LiteralCut characters are converted.
void ScanNumber(Scanner& s) {
    const std::size_t start = s.pos;
    while (s.pos < s.text.size()) {
        const char c = s.text[s.pos];
        const bool exponentSign =
            (c == '+' || c == '-') && s.pos > start && s.text[s.pos - 1] == 'E';
        if (!IsDigit(c) && c != '.' && c != 'E' && !exponentSign) {
            break;
        }
        ++s.pos;
    }
    std::string_view literal = s.text.substr(start, s.pos - start);
    if (literal.size() > LiteralCut) {
        literal = literal.substr(0, LiteralCut);
    }
    float value = 0.0f;
    if (!ConvertLiteral(literal, value)) {
        s.err = WrongSyntax;
        return;
    }
    if (TokenCode.length < MaxTokens) {
        ConstantTable[static_cast<std::size_t>(s.literalCount)] = value;
        ++s.literalCount;
        AppendCode(static_cast<unsigned char>(FirstLiteralCode - 1 + s.literalCount));
    }
}

// name = COS | EXP | FRAC | ROUND | PI | LOG | LN | TRUNC | TAN | ARCTAN | ABS | SQRT | SQR | SIN
void ScanName(Scanner& s) {
    for (const Name& name : Names) {
        if (s.text.substr(s.pos, name.text.size()) == name.text) {
            AppendCode(name.code);
            s.pos += name.text.size();
            return;
        }
    }
    s.err = WrongSyntax;
}

// formula = { blank | "(" | ")" | operator | "X" | "Y" | literal | name }
void ScanFormula(Scanner& s) {
    while (s.err == 0 && s.pos < s.text.size()) {
        const char c = s.text[s.pos];
        if (!IsFirstChar(c)) {
            s.err = WrongSyntax;
        } else if (IsDigit(c) || c == '.') {
            ScanNumber(s);
        } else if (c == ' ') {
            ++s.pos;
        } else if (std::string_view("()+-*/^XY").find(c) != std::string_view::npos) {
            AppendCode(static_cast<unsigned char>(c));
            if (c == '(') {
                ++s.depth;
            } else if (c == ')' && --s.depth < 0) {
                s.err = UnmatchedParentheses;
            }
            ++s.pos;
        } else {
            ScanName(s);
        }
    }
    if (s.err == 0 && s.depth != 0) {
        s.err = UnmatchedParentheses;
    }
}

bool IsSignOrOperator(unsigned char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// What may follow an operand or ")": ")" or a binary operator.
bool ClosesOrOperates(unsigned char c) { return c == ')' || IsSignOrOperator(c); }

// Signs at the start or after "(" become unary; every other neighbour pair must be one of
// operand-operator, operator-operand, function-"(" and the like.
void CheckSyntax(int& err) {
    const int n = TokenCode.length;
    auto& code = TokenCode.codes;
    if (n == 1 && !IsOperandCode(code[0])) {
        err = WrongSyntax;
    }
    if (n <= 1) {
        return;
    }
    if (code[0] == '+') {
        code[0] = UnaryPlus;
    } else if (code[0] == '-') {
        code[0] = UnaryMinus;
    }
    const unsigned char last = code[static_cast<std::size_t>(n - 1)];
    if ((last != ')' && !IsOperandCode(last)) || code[0] == ')' || code[0] == '*' ||
        code[0] == '/' || code[0] == '^') {
        err = WrongSyntax;
    }
    for (int i = 0; i + 1 < n && err == 0; ++i) {
        const unsigned char c = code[static_cast<std::size_t>(i)];
        unsigned char& d = code[static_cast<std::size_t>(i + 1)];
        if (IsSignOrOperator(c) || c == UnaryPlus || c == UnaryMinus) {
            if (ClosesOrOperates(d)) {
                err = WrongSyntax;
            }
        } else if (c == '(') {
            if (d == '+') {
                d = UnaryPlus;
            } else if (d == '-') {
                d = UnaryMinus;
            } else if (d == '*' || d == '/' || d == '^' || d == ')') {
                err = WrongSyntax;
            }
        } else if (c == ')' || IsOperandCode(c)) {
            if (!ClosesOrOperates(d)) {
                err = WrongSyntax;
            }
        } else if (IsFunctionCode(c)) {
            if (d != '(') {
                err = WrongSyntax;
            }
        }
    }
}

void UpperCase(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

} // namespace

void CompileExpression(int& err) {
    DiscardProgram();
    TokenCode = TokenString{};
    ConstantTable.fill(0.0f);
    if (FormulaText.empty()) {
        err = NoExpression;
        return;
    }
    if (FormulaText.size() > MaxFormulaLength) {
        FormulaText.resize(MaxFormulaLength);
    }
    UpperCase(FormulaText);
    Scanner scanner;
    scanner.text = FormulaText;
    ScanFormula(scanner);
    err = scanner.err;
    if (err == 0) {
        CheckSyntax(err);
    }
    if (err != 0) {
        return;
    }
    if (TokenCode.length == MaxTokens) {
        err = SymbolStringTooLong;
    } else if (TokenCode.length == 0) {
        err = NoExpression;
    } else {
        AppendCode(EndMark);
        if (!BuildProgram()) {
            err = WrongSyntax;
        }
    }
}

} // namespace expr
