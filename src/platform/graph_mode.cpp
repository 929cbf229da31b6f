// Bringing the graphics layer up and down: detection, the host's simulated failures, mode
// switches (each clears the screen it enters), status codes and their message texts.
#include <string>

#include "platform/graph.h"

namespace platform::graph {

namespace {

// What entering the graphics mode resets: the screen, its text items and every setting.
void EnterGraphics() {
    Machine& pc = Pc();
    GraphState& g = pc.graph;
    const int attempts = g.initAttempts;
    g = GraphState{};
    g.initialised = true;
    g.initAttempts = attempts;
    g.driver = DriverVga;
    g.mode = ModeVgaHigh;
    pc.display.mode = Mode::Graphics;
    ++pc.display.wholeClears;
    for (auto& row : pc.display.pixels) {
        if (!pc.display.drawn) {
            break;
        }
        row.fill(0);
    }
    pc.display.backColour = 0;
    ClearTextItems(pc.display);
    Touch();
}

} // namespace

void Initialise(int& driver, int& mode, std::string_view /*driverDir*/) {
    GraphState& g = Pc().graph;
    const int hostStatus = CurrentHost().GraphicsInitStatus(++g.initAttempts);
    int status = hostStatus;
    if (status == Ok) {
        if (driver != Detect && driver != DriverVga) {
            status = InvalidDriver;
        } else if (driver == DriverVga && mode != ModeVgaHigh) {
            status = InvalidMode;
        }
    }
    if (status != Ok) {
        // A failed start leaves the layer down and the display in text mode, so the
        // messages that follow can be read.
        Close();
        g.status = status;
        driver = status;
        return;
    }
    EnterGraphics();
    driver = DriverVga;
    mode = ModeVgaHigh;
    g.status = Ok;
}

int Result() {
    GraphState& g = Pc().graph;
    const int status = g.status;
    g.status = Ok;
    return status;
}

std::string StatusText(int status) {
    switch (status) {
    case Ok:
        return "No error";
    case NotInitialised:
        return "Graphics layer not started";
    case NotDetected:
        return "No graphics display found";
    case DriverNotFound:
        return "Driver for the display not found";
    case InvalidDriver:
        return "Display driver is damaged";
    case NoMemory:
        return "Out of memory for the display driver";
    case InvalidMode:
        return "Display mode not available";
    case GraphicsError:
        return "Graphics operation failed";
    case InvalidFont:
        return "Font not available";
    default:
        break;
    }
    return "Graphics problem number " + std::to_string(status);
}

void Close() {
    Machine& pc = Pc();
    if (pc.graph.initialised && pc.display.mode == Mode::Graphics) {
        RestoreTextMode();
    }
    pc.graph.initialised = false;
}

void RestoreTextMode() {
    Display& display = Pc().display;
    if (display.mode == Mode::Text) {
        return; // already there: the text screen stays as it is
    }
    display.mode = Mode::Text;
    for (auto& row : display.text) {
        row.fill(TextCell{});
    }
    ClearTextItems(display);
    Touch();
}

int GetMode() { return Pc().graph.mode; }

void SetMode(int mode) {
    GraphState& g = Pc().graph;
    if (!g.initialised) {
        g.status = NotInitialised;
        return;
    }
    if (mode != ModeVgaHigh) {
        g.status = InvalidMode;
        return;
    }
    EnterGraphics();
}

int MaxX() { return GraphWidth - 1; }
int MaxY() { return GraphHeight - 1; }
int MaxColour() { return 15; }

} // namespace platform::graph
