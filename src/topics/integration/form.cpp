// The form's picture: frame, title, labels and field brackets.
#include "topics/integration/form.h"

#include "toolkit/form_fields.h"

namespace topics::integration {

namespace {
// Constant tables of texts with their column and row are handed to the shared form drawing; the
// field contents are written separately.
constexpr toolkit::FormText Labels[] = {
    {1, 11, "F(x)"}, {1, 14, "Lower Limit"}, {1, 16, "Upper Limit"}, {1, 18, "# Intervals"}};
// Brackets stand just outside their fields: a limit takes 12 cells from column 14, so its brackets
// are at 13 and 26.
constexpr toolkit::FormText Brackets[] = {{6, 11, "["},
                                          {67, 11, "]"},
                                          {13, 14, "[            ]"},
                                          {13, 16, "[            ]"},
                                          {13, 18, "[   ]"}};
} // namespace

void DrawIntegrationForm() {
    toolkit::DrawFormPicture("N U M E R I C A L    I N T E G R A T I O N", Labels, Brackets);
}

} // namespace topics::integration
