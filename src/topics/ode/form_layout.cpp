// The text-mode picture of the differential-equation form: frame, title, labels, brackets,
// field texts and the action bar.
#include <array>
#include <iterator>
#include <string>

#include "expr/expr.h"
#include "platform/console.h"
#include "toolkit/key_bar.h"
#include "toolkit/screen.h"
#include "topics/ode/form.h"

namespace topics::ode {

namespace {
constexpr int LabelColour = 13;
constexpr int BracketColour = 15;
constexpr int FieldBg = 7;
constexpr int FieldFg = 0;

// The zero entry at index 0 lets field numbers 1 to 5 index the table directly. The first three
// numbers are column, row and length.
constexpr std::array<FieldPlace, FieldCount + 1> Places = {{
    {0, 0, 0, 0, 0},
    {10, 11, 60, 7, 12},
    {9, 14, 12, 25, 14},
    {9, 16, 12, 25, 16},
    {9, 18, 12, 25, 18},
    {14, 20, 3, 0, 0},
}};

// A field text filling its field, so the grey box shows the field's whole width.
std::string Padded(std::string_view text, int length) {
    // The text is cut before it is padded: "0" in a 12-character field becomes "0" and 11 spaces,
    // while a longer text loses its end instead of running over the closing bracket.
    std::string padded(text.substr(0, static_cast<std::size_t>(length)));
    padded.resize(static_cast<std::size_t>(length), ' ');
    return padded;
}

void WriteField(int field, std::string_view text) {
    // Indexes without a range check, unlike PlaceOf, so callers must pass 1 to FieldCount.
    const FieldPlace& place = Places[static_cast<std::size_t>(field)];
    toolkit::WriteAt(place.col, place.row, FieldBg, FieldFg, Padded(text, place.length));
}
} // namespace

// A number outside 1 to FieldCount gives the place of field 1, so the unused entry 0 is not
// returned.
const FieldPlace& PlaceOf(int field) {
    return Places[static_cast<std::size_t>(field >= 1 && field <= FieldCount ? field : 1)];
}

void DrawForm() {
    namespace console = platform::console;
    console::SetTextBackground(0);
    console::SetTextColour(0);
    console::ClearScreen();
    toolkit::DrawFrame(7, 1, 1, 79, 7, 10);
    toolkit::WriteCentred(4, "SOLUTIONS TO FIRST DEGREE ORDINARY DIFFERENTIAL EQUATIONS");

    toolkit::WriteAt(1, 11, 0, LabelColour, "F'(X,Y)");
    toolkit::WriteAt(9, 11, 0, BracketColour, "[");
    toolkit::WriteAt(70, 11, 0, BracketColour, "]");
    const char* const realLabels[] = {"X-Low", "X-High", "Y0"};
    for (int i = 0; i < 3; ++i) {
        // Gives rows 14, 16 and 18, which must agree with the rows of fields 2 to 4 in Places.
        const int row = 14 + 2 * i;
        toolkit::WriteAt(1, row, 0, LabelColour, realLabels[i]);
        toolkit::WriteAt(8, row, 0, BracketColour, "[            ]");
    }
    toolkit::WriteAt(1, 20, 0, LabelColour, "# Intervals");
    toolkit::WriteAt(13, 20, 0, BracketColour, "[   ]");
}

// Fields 2 to 5 get a literal "0" and no input state is read, so this fits only a newly opened
// form; WriteFieldTexts shows what has been typed.
void WriteEntryTexts() {
    WriteField(1, expr::FormulaText);
    for (int field = 2; field <= 5; ++field) {
        WriteField(field, "0"); // the intervals field shows 0 although its text is "1"
    }
}

void WriteFieldTexts(const OdeInput& input) {
    WriteField(1, expr::FormulaText);
    WriteField(2, input.xLowText);
    WriteField(3, input.xHighText);
    WriteField(4, input.y0Text);
    WriteField(5, input.intervalsText);
}

void DrawActionBar() {
    // Each key is followed by its word after one blank: "Alt-H" fills columns 11 to 15 and "Help"
    // starts at 17. The last word ends at column 74, so a longer one has little room on an
    // 80-column row.
    static const toolkit::KeyHelp items[] = {
        {1, "Esc", 14},    {5, "Exit", 5},
        {11, "Alt-H", 14}, {17, "Help", 5},
        {23, "Alt-C", 14}, {29, "Corrections", 5},
        {42, "Alt-D", 14}, {48, "Solve Differential Equation", 5},
    };
    toolkit::DrawKeyBar(items, static_cast<int>(std::size(items)));
}

} // namespace topics::ode
