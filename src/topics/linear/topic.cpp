// The linear-systems topic's dialogue: the number of equations, then the select menu of edit,
// solve, new system and exit until the user confirms the quit question.
#include "platform/colours.h"
#include "platform/console.h"
#include "toolkit/menu.h"
#include "toolkit/prompts.h"
#include "toolkit/screen.h"
#include "topics/linear/editor.h"
#include "topics/linear/elimination.h"
#include "topics/linear/linear.h"

namespace topics::linear {

namespace {
constexpr int EditItem = 1;
constexpr int SolveItem = 2;
constexpr int NewItem = 3;
constexpr int ExitItem = 4;
constexpr int DescriptionRow = 24;

constexpr toolkit::RowItem SelectItems[ExitItem] = {
    {"Edit", 11, "Return to edit mode"},
    {"Solve", 17, "Solve using Gaussian Elimination"},
    {"New", 24, "Create new system of Linear Eqns."},
    {"Exit", 29, "Return to Main Menu"},
};

void FillSelectMenu(toolkit::MenuTable& menu) {
    toolkit::FillRowMenu(menu, 25, "Select :", SelectItems, DescriptionRow);
}

void DrawTitle() {
    toolkit::ClearScreenBlack();
    toolkit::DrawFrame(7, 6, 1, 74, 3, platform::colours::LightGreen);
    toolkit::WriteCentred(2, "SOLUTIONS  TO  SYSTEMS  OF  LINEAR  EQUATIONS");
}
} // namespace

void RunLinearSystems() {
    toolkit::MenuTable menu;
    LinearSystem system;
    DrawTitle();
    FillSelectMenu(menu);
    ResetSystem(system, AskEquationCount(25, 15));
    int current = EditItem;
    for (;;) {
        toolkit::ClearLineFrom(1, DescriptionRow);
        toolkit::ClearLineFrom(1, 25);
        toolkit::DrawMenu(menu, ExitItem, current);
        current = toolkit::RunMenu(menu, ExitItem, current);
        switch (current) {
        case EditItem:
            // The system as it stands, on the cell last edited; only New clears it. After a
            // solve the grid shows the elimination's values, so it is drawn again.
            ShowSystem(system);
            EditSystem(system);
            break;
        case SolveItem:
            toolkit::SaveTextCursor();
            SolveByElimination(system.augmentedMatrix, system.equationCount, system.currentRow,
                               system.currentColumn);
            toolkit::BackToText();
            break;
        case NewItem:
            toolkit::ClearLineFrom(1, DescriptionRow);
            ResetSystem(system, AskEquationCount(1, DescriptionRow));
            current = EditItem;
            break;
        default:
            if (!toolkit::AskYesNo(65, 25, "Quit (Y/N)")) {
                return;
            }
            break;
        }
    }
}

} // namespace topics::linear
