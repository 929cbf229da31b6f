// The form's picture: frame, title, labels and field brackets.
#include "topics/integration/form.h"

#include "platform/colours.h"
#include "toolkit/form_fields.h"

namespace topics::integration {

namespace {
constexpr int LabelFg = platform::colours::LightMagenta;
constexpr int BracketFg = platform::colours::White;

constexpr toolkit::FormText Picture[] = {
    {1, 11, LabelFg, "F(x)"},
    {6, 11, BracketFg, "["},
    {67, 11, BracketFg, "]"},
    {1, 14, LabelFg, "Lower Limit"},
    {13, 14, BracketFg, "[            ]"},
    {1, 16, LabelFg, "Upper Limit"},
    {13, 16, BracketFg, "[            ]"},
    {1, 18, LabelFg, "# Intervals"},
    {13, 18, BracketFg, "[   ]"},
};
} // namespace

void DrawIntegrationForm() {
    toolkit::DrawFormPicture("N U M E R I C A L    I N T E G R A T I O N", Picture);
}

} // namespace topics::integration
