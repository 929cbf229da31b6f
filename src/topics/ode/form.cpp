// The text-mode picture of the differential-equation form: frame, title, labels and brackets.
#include "topics/ode/form.h"

#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/screen.h"

namespace topics::ode {

namespace colours = platform::colours;

namespace {
constexpr int LabelColour = colours::LightMagenta;
constexpr int BracketColour = colours::White;
} // namespace

void DrawForm() {
    namespace console = platform::console;
    console::SetTextBackground(colours::Black);
    console::SetTextColour(colours::Black);
    console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, colours::LightGreen);
    toolkit::WriteCentred(4, "SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS");

    toolkit::WriteAt(1, 11, colours::Black, LabelColour, "F'(X,Y)");
    toolkit::WriteAt(9, 11, colours::Black, BracketColour, "[");
    toolkit::WriteAt(70, 11, colours::Black, BracketColour, "]");
    const char* const realLabels[] = {"X-Low", "X-High", "Y0"};
    for (int i = 0; i < 3; ++i) {
        const int row = 14 + 2 * i;
        toolkit::WriteAt(1, row, colours::Black, LabelColour, realLabels[i]);
        toolkit::WriteAt(8, row, colours::Black, BracketColour, "[            ]");
    }
    toolkit::WriteAt(1, 20, colours::Black, LabelColour, "# Intervals");
    toolkit::WriteAt(13, 20, colours::Black, BracketColour, "[   ]");
}

} // namespace topics::ode
