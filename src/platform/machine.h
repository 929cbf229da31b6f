// The virtual PC as one object: display memory plus the state of the console, the video
// BIOS, the graphics layer, the keyboard buffer and the random generator. The frontend owns
// it and attaches it with its Host; the free functions of console.h, bios.h and graph.h work
// on the attached machine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/host.h"

namespace platform {

struct ConsoleState {
    int windowLeft = 1, windowTop = 1, windowRight = TextCols, windowBottom = TextRows;
    std::uint8_t attr = 0x07;  // bit 7 blink, bits 4-6 background, 0-3 foreground
    bool throughBios = false;  // console text also drawn on the graphics screen
    std::string numberLine;    // the line ReadNumber takes its words from
    std::size_t numberPos = 0; // where its next word starts
};

enum class LineStyle { Solid = 0, Dotted = 1, Centre = 2, Dashed = 3 };
enum class FillPattern {
    Empty = 0,
    Solid = 1,
    Lines = 2,
    LightSlashes = 3,
    Slashes = 4,
    BackSlashes = 5,
    LightBackSlashes = 6,
    Hatch = 7
};

struct GraphState {
    bool initialised = false;
    int status = 0;           // status of the last operation (0 = ok)
    int driver = 9, mode = 2; // VGA 640 x 480, 16 colours
    int initAttempts = 0;
    int vpLeft = 0, vpTop = 0, vpRight = GraphWidth - 1, vpBottom = GraphHeight - 1;
    bool clip = true;
    int colour = 15;
    LineStyle lineStyle = LineStyle::Solid;
    int thickness = 1;
    FillPattern fill = FillPattern::Solid;
    int fillColour = 15;
    TextFont font = TextFont::Default;
    int textSize = 1;
    int curX = 0, curY = 0; // current position (relative to the viewport)
};

// Codes taken from the host but not yet read by the program (an extended key is two).
struct KeyboardState {
    std::uint8_t codes[4] = {};
    int count = 0;
};

// What tests watch for and a program should never do: lines the console scrolled up (the
// picture moves), and drawing that reached past the screen's edges without a clipping viewport
// (texts and cells off the screen, and unclipped pixels, lines and fills beyond its edges).
struct Overruns {
    std::uint64_t scrolledLines = 0;
    std::uint64_t offScreen = 0;
};

struct Machine {
    Display display;
    ConsoleState console;
    GraphState graph;
    KeyboardState keyboard;
    std::uint32_t randomState = 1;
    std::vector<std::function<void()>> exitActions; // run last-registered first
    Overruns overruns;
};

// Puts the machine back as it was made: display memory cleared, every state at its start.
void ResetMachine(Machine& machine);
// Attaches the machine and its host for the platform calls that follow; both outlive the run.
void Attach(Machine& machine, Host& host);
Machine& Pc();
Host& CurrentHost();
// Marks the display changed (so the host presents it at the next wait).
void Touch();
// Counts a write or drawing that reached past the screen's edges (Overruns::offScreen).
void NoteOffScreen();
// Hands the display to the host if it changed; the platform calls it at every wait.
void PresentIfChanged();

} // namespace platform
