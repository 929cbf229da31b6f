// The welcome, the digit menu and the typed-or-random question of the graphics sections, drawn
// from the section's texts at fixed cells.
#include "toolkit/section_frame.h"

#include "platform/colours.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "toolkit/cell_text.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"

namespace toolkit {

namespace {
namespace graph = platform::graph;
namespace colours = platform::colours;

constexpr Cell MenuTitle{4, 2};
constexpr Cell FirstOption{7, 6}; // the options and the exit line two rows apart
constexpr Cell FirstQuestion{7, 12};
constexpr Cell SecondQuestion{7, 14};
constexpr Cell KeyLine{7, 17};

// Text in the current colour: a title or question drawn again keeps the colour left to it.
void TextAtCell(Cell at, std::string_view text) { CellText(at, graph::Colour(), text); }

void DrawDigitMenu(const DigitMenu& menu) {
    if (menu.titleRedraw == Redraw::OwnColour) {
        graph::SetColour(menu.titleColour);
    }
    TextAtCell(MenuTitle, menu.title);
    graph::SetColour(colours::LightCyan);
    Cell at = FirstOption;
    for (const std::string_view option : menu.options) {
        TextAtCell(at, option);
        at.row += 2;
    }
    graph::SetColour(colours::LightRed);
    TextAtCell(at, menu.exit);
}

void DrawInputQuestion(const InputQuestion& question) {
    if (question.questionRedraw == Redraw::OwnColour) {
        graph::SetColour(colours::Magenta);
    }
    TextAtCell(FirstQuestion, question.first);
    TextAtCell(SecondQuestion, question.second);
    graph::SetColour(colours::Yellow);
    TextAtCell(KeyLine, question.keys);
}
} // namespace

ArrowPace ShowSectionWelcome(void (*drawTexts)(), int pauseMs) {
    drawTexts();
    platform::console::Delay(pauseMs);
    graph::ClearDevice();
    graph::SetTextFont(platform::TextFont::Default, 1);
    return InitialArrowPace();
}

int ChooseSectionDigit(const DigitMenu& menu) {
    graph::ClearDevice();
    graph::SetColour(menu.titleColour);
    bool extended = false;
    int code = 0;
    do {
        DrawDigitMenu(menu);
        ReadKeyEx(extended, code);
    } while (extended || code < '0' || code > '9');
    EndSectionStage();
    return code - '0';
}

bool AskTypedInput(const InputQuestion& question) {
    graph::SetColour(colours::Magenta);
    bool extended = false;
    int code = 0;
    do {
        DrawInputQuestion(question);
        ReadKeyEx(extended, code);
    } while (!extended || (code != keys::F1 && code != keys::F2));
    return code == keys::F1;
}

void EndSectionStage() {
    graph::ClearDevice();
    DiscardWaitingKeys();
}

} // namespace toolkit
