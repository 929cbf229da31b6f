// The interpreter's shared state: the formula being worked on and its one compiled form.
// The forms edit FormulaText; CompileExpression fills TokenCode and ConstantTable.
#pragma once

#include <array>
#include <string>

namespace expr {

constexpr int MaxFormulaLength = 80;
constexpr int MaxTokens = 40;

// Token codes: the characters ( ) + - * / ^ X Y, the letters below, and literals from 128 on.
constexpr unsigned char EndMark = '#';
constexpr unsigned char UnaryPlus = 'P';
constexpr unsigned char UnaryMinus = 'M';
constexpr unsigned char PiCode = 'W';
constexpr unsigned char AbsCode = 'A';
constexpr unsigned char CosCode = 'C';
constexpr unsigned char ExpCode = 'E';
constexpr unsigned char FracCode = 'F';
constexpr unsigned char ArcTanCode = 'I';
constexpr unsigned char LogCode = 'K';
constexpr unsigned char LnCode = 'L';
constexpr unsigned char SqrtCode = 'O';
constexpr unsigned char SqrCode = 'Q';
constexpr unsigned char RoundCode = 'R';
constexpr unsigned char SinCode = 'S';
constexpr unsigned char TanCode = 'T';
constexpr unsigned char TruncCode = 'U';
// Literal k (counted from 1) has the code k + 127 and sits at ConstantTable[k - 1].
constexpr unsigned char FirstLiteralCode = 128;

// The single nearest to 3.1415927, pushed for PI.
constexpr float PiValue = 3.1415927f;

// At most MaxTokens codes; a compiled formula ends with EndMark.
struct TokenString {
    std::array<unsigned char, MaxTokens> codes{};
    int length = 0;
};

// The formula as typed (at most MaxFormulaLength characters; CompileExpression cuts any excess
// and upper-cases it in place).
extern std::string FormulaText;
extern TokenString TokenCode;
extern std::array<float, MaxTokens> ConstantTable;

bool IsFunctionCode(unsigned char code);
bool IsOperandCode(unsigned char code);

// Back to the state at program start: empty formula, nothing compiled.
void ResetExpression();

} // namespace expr
