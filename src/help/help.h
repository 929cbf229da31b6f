// The scrolling help pages of the formula topics: 23 lines at a time in a framed window,
// Up and Down scroll by one line, Esc leaves (the screen is left cleared).
#pragma once

#include <string_view>

namespace help {

constexpr int HelpWidth = 70;
constexpr int HelpWindowRows = 23;

// A page: its five opening lines (2 to 6) and its form's explanation (from line 31).
struct HelpText {
    const std::string_view* intro;
    const std::string_view* form;
    int formCount;
};

extern const HelpText RootHelp;
extern const HelpText IntegrationHelp;
extern const HelpText DifferentialHelp;

// Line 1..HelpLineCount of a page, without the padding to HelpWidth.
std::string_view HelpLine(const HelpText& text, int line);
int HelpLineCount(const HelpText& text);

// Runs the viewer on text under title, whose brackets sit at the given columns.
void ShowHelp(const HelpText& text, std::string_view title, int leftBracketCol,
              int rightBracketCol);

void ShowRootHelp();
void ShowIntegrationHelp();
void ShowDifferentialHelp();

} // namespace help
