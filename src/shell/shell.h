// The program entry: start-up, the main menu and shut-down.
#pragma once

namespace shell {

// Runs the whole program on the attached machine, from its start; returns its exit code.
int Main();

// Puts every module's shared state back as at program start (Main does it first).
void ResetProgramState();

// The repeating graphics initialisation of start-up: console text through the BIOS, the exit
// action that closes graphics, and retries while the driver is not found.
void InitGraphicsInteractive();
void ShutdownGraphics();
// Start-up up to the return to text mode: graphics initialised (ending the program with
// code 1 on failure), the screen metrics fixed.
void StartGraphics();

} // namespace shell
