// Start-up of the graphics layer and the screen metrics derived from it.
#include <string>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/program.h"
#include "shell/shell.h"
#include "toolkit/metrics.h"

namespace shell {

namespace {
// The layer is built into the program, so the directory only matters to the prompt's loop.
const char* const DefaultDriverDir = "";
constexpr int ExitGraphicsFailed = 1;
} // namespace

void ShutdownGraphics() { platform::graph::Close(); }

void InitGraphicsInteractive() {
    namespace console = platform::console;
    namespace graph = platform::graph;
    platform::bios::RouteConsole(true);
    platform::AddExitAction(&ShutdownGraphics);
    std::string driverDir;
    for (;;) {
        int driver = graph::Detect;
        int mode = 0;
        graph::Initialise(driver, mode, driverDir);
        const int status = graph::Result();
        if (status == graph::Ok) {
            toolkit::GraphDriver = driver;
            return;
        }
        console::WriteLine("Graphics error: " + graph::StatusText(status));
        if (status != graph::DriverNotFound) {
            platform::EndProgram(ExitGraphicsFailed);
        }
        console::WriteLine("Enter full path to graphics driver or type <Ctrl-Break> to quit:");
        driverDir = console::ReadLine(255);
        console::WriteLine();
    }
}

void StartGraphics() {
    namespace console = platform::console;
    namespace graph = platform::graph;
    int driver = graph::Detect;
    int mode = 0;
    graph::Initialise(driver, mode, DefaultDriverDir);
    toolkit::GraphDriver = driver;
    // The interactive initialisation follows every successful first attempt, whatever the
    // adapter, so console text always reaches the graphics screen.
    if (toolkit::GraphDriver >= 0) {
        InitGraphicsInteractive();
    }
    const int status = toolkit::GraphDriver < 0 ? toolkit::GraphDriver : graph::Result();
    if (status != graph::Ok) {
        console::WriteLine("Graphics error:" + graph::StatusText(status));
        console::WriteLine("Program terminated");
        platform::EndProgram(ExitGraphicsFailed);
    }
    const int maxX = graph::MaxX();
    const int maxY = graph::MaxY();
    toolkit::CharWidth = (maxX + 1) / 80;
    toolkit::CharHeight = (maxY + 1) / 25;
    if (toolkit::GraphDriver == 1) {
        toolkit::PlotWidth = maxY - 50;
    } else if (toolkit::GraphDriver == 7) {
        toolkit::PlotWidth = 410;
    } else {
        toolkit::PlotWidth = toolkit::VgaPlotWidth;
    }
    toolkit::PlotHeight = maxY - 5 * toolkit::CharHeight;
    graph::RestoreTextMode();
}

} // namespace shell
