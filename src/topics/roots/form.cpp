// The form's picture: frame, title, labels and field brackets.
#include "topics/roots/form.h"

#include "platform/colours.h"
#include "toolkit/form_fields.h"

namespace topics::roots {

namespace {
constexpr int LabelFg = platform::colours::LightMagenta;
constexpr int BracketFg = platform::colours::White;

constexpr toolkit::FormText Picture[] = {
    {1, 11, LabelFg, "F(x)"},
    {6, 11, BracketFg, "["},
    {67, 11, BracketFg, "]"},
    {1, 14, LabelFg, "X-Low"},
    {8, 14, BracketFg, "[            ]"},
    {1, 16, LabelFg, "X-High"},
    {8, 16, BracketFg, "[            ]"},
    {1, 18, LabelFg, "Precision"},
    {11, 18, BracketFg, "[         ]"},
};
} // namespace

void DrawRootForm() {
    toolkit::DrawFormPicture("R O O T S   O F   N O N   L I N E A R   E Q U A T I O N S", Picture);
}

} // namespace topics::roots
