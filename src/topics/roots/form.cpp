// The form's picture: frame, title, labels and field brackets.
#include "topics/roots/form.h"

#include "toolkit/form_fields.h"

namespace topics::roots {

namespace {
constexpr toolkit::FormText Labels[] = {
    {1, 11, "F(x)"}, {1, 14, "X-Low"}, {1, 16, "X-High"}, {1, 18, "Precision"}};
// Each pair leaves exactly the width its field has in FieldsOf: columns 7 to 66 between the
// formula's brackets hold 60 characters, and the blanks inside the others match fields of 12, 12
// and 9.
constexpr toolkit::FormText Brackets[] = {{6, 11, "["},
                                          {67, 11, "]"},
                                          {8, 14, "[            ]"},
                                          {8, 16, "[            ]"},
                                          {11, 18, "[         ]"}};
} // namespace

// Draws no field contents, so callers follow it with WriteFieldTexts.
void DrawRootForm() {
    toolkit::DrawFormPicture("R O O T S   O F   N O N   L I N E A R   E Q U A T I O N S", Labels,
                             Brackets);
}

} // namespace topics::roots
