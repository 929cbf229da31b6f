// The interpreter's shared state and its reset.
#include "expr/state.h"

#include "expr/program.h"

namespace expr {

// These globals hold one formula at a time, as text, as tokens and as literal values.
// ResetExpression clears them together with the compiled program, so no compiled form outlives its
// text.
std::string FormulaText;
TokenString TokenCode;
std::array<float, MaxTokens> ConstantTable{};

bool IsFunctionCode(unsigned char code) {
    switch (code) {
    case AbsCode:
    case CosCode:
    case ExpCode:
    case FracCode:
    case ArcTanCode:
    case LogCode:
    case LnCode:
    case SqrtCode:
    case SqrCode:
    case RoundCode:
    case SinCode:
    case TanCode:
    case TruncCode:
        return true;
    default:
        return false;
    }
}

bool IsOperandCode(unsigned char code) {
    // Literal codes have no upper limit here: 128 to 255 all count as operands.
    return code == 'X' || code == 'Y' || code == PiCode || code >= FirstLiteralCode;
}

void ResetExpression() {
    FormulaText.clear();
    TokenCode = TokenString{};
    ConstantTable.fill(0.0f);
    DiscardProgram();
}

} // namespace expr
