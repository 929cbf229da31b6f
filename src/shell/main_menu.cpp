// The title screen with the main menu, the dispatch to the topics, and shut-down.
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/program.h"
#include "shell/shell.h"
#include "shell/topics.h"
#include "toolkit/menu.h"
#include "toolkit/screen.h"
#include "toolkit/speed.h"

namespace shell {

namespace {
// Exit follows the topics, and this number also sizes the entries table: raising TopicCount
// without adding a row before Exit still compiles but leaves a blank last entry.
constexpr int ExitItem = TopicCount + 1;

toolkit::MenuTable MainMenu;
int MainMenuChoice = 1;

void FillMainMenu() {
    static const toolkit::ColumnItem entries[ExitItem] = {
        {"Roots Finding", 9, "Numerical methods for solution to Non-linear Equations", 13},
        {"Numerical Integration", 11, "Computing the area enclosed under a function", 18},
        {"Differential Equations", 13, "Solutions to Ordinary First Order Differential Equations",
         12},
        {"Gaussian Elimination", 15, "Solutions to systems of Linear Equations", 20},
        {"Sorting Techniques", 17, "Various techniques for arranging data in order", 16},
        {"Series Convergence", 19, "Using power series to approximate well known functions", 13},
        {"Searching Technique", 21, "Technique for searching for an item in a list", 13},
        {"Exit", 23, "Return to DOS", 34},
    };
    toolkit::FillColumnMenu(MainMenu, 29, 25, entries);
}

void DrawTitleScreen() {
    namespace colours = platform::colours;
    toolkit::ClearScreenBlack();
    platform::console::SetTextColour(colours::Yellow);
    toolkit::DrawFrame(7, 6, 1, 75, 8, colours::LightGreen);
    toolkit::WriteCentred(3, "Calvantor");
    toolkit::WriteCentred(6, "Ver 1.3");
}

void RunMainMenu() {
    FillMainMenu();
    toolkit::MeasureSpeedRating();
    toolkit::CursorOff();
    MainMenuChoice = 1;
    // DrawTitleScreen is handed over rather than called, so the loop decides when to paint it; the
    // lines below run only once the loop has returned.
    toolkit::RunMenuLoop(MainMenu, TopicEntries, MainMenuChoice, DrawTitleScreen);

    toolkit::ClearScreenBlack();
    toolkit::CursorOn();
    platform::EndProgram(0);
}
} // namespace

int Main() {
    ResetProgramState();
    // The choice is local to this file, out of ResetProgramState's reach, so it is reset here.
    MainMenuChoice = 1;
    return platform::RunProgram([] {
        // Graphics start-up must precede the menu: it fixes the character and plot sizes the
        // topics draw with, then returns to the text mode the title screen is written in. If it
        // fails, it ends the program with code 1 before any menu appears.
        StartGraphics();
        RunMainMenu();
    });
}

} // namespace shell
