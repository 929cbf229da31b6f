// The form's picture: frame, title, labels and field brackets.
#include "topics/ode/form.h"

#include "platform/colours.h"
#include "toolkit/form_fields.h"

namespace topics::ode {

namespace {
constexpr int LabelFg = platform::colours::LightMagenta;
constexpr int BracketFg = platform::colours::White;

constexpr toolkit::FormText Picture[] = {
    {1, 11, LabelFg, "F'(X,Y)"},
    {9, 11, BracketFg, "["},
    {70, 11, BracketFg, "]"},
    {1, 14, LabelFg, "X-Low"},
    {8, 14, BracketFg, "[            ]"},
    {1, 16, LabelFg, "X-High"},
    {8, 16, BracketFg, "[            ]"},
    {1, 18, LabelFg, "Y0"},
    {8, 18, BracketFg, "[            ]"},
    {1, 20, LabelFg, "# Intervals"},
    {13, 20, BracketFg, "[   ]"},
};
} // namespace

void DrawForm() {
    toolkit::DrawFormPicture("SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS", Picture);
}

} // namespace topics::ode
