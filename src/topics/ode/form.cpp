// The form's picture: frame, title, labels and field brackets.
#include "topics/ode/form.h"

#include "toolkit/form_fields.h"

namespace topics::ode {

namespace {
constexpr toolkit::FormText Labels[] = {
    {1, 11, "F'(X,Y)"}, {1, 14, "X-Low"}, {1, 16, "X-High"}, {1, 18, "Y0"}, {1, 20, "# Intervals"}};
// Each pair encloses its field from FieldsOf: X-Low starts at column 9 and is 12 wide, so its
// brackets stand at 8 and 21. The formula fills columns 10 to 69, which puts its brackets at 9 and
// 70. Moving a field means changing both tables.
constexpr toolkit::FormText Brackets[] = {{9, 11, "["},
                                          {70, 11, "]"},
                                          {8, 14, "[            ]"},
                                          {8, 16, "[            ]"},
                                          {8, 18, "[            ]"},
                                          {13, 20, "[   ]"}};
} // namespace

void DrawDifferentialForm() {
    toolkit::DrawFormPicture("SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS", Labels,
                             Brackets);
}

} // namespace topics::ode
