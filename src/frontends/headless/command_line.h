// The program's command line: the options of the headless host, the usage text, and the
// answers to a command line that must not start the window (--help, --version, a mistake).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frontends::headless {

struct Options {
    std::string scriptPath; // "-" for standard input
    std::string outDir = ".";
    std::int64_t seed = -1; // -1: seeded from the time of day
    std::vector<int> graphicsStatuses;
    std::string recordPath;     // the animated GIF of the run; empty: none
    std::string transcriptPath; // the transcript of the run; empty: none
    std::string sessionPath;    // the session saved as a key script at the end; empty: none
    bool help = false;
    bool version = false;
};

// Reads the options of calvantor --headless SCRIPT [--out DIR] [--seed N]
// [--graphics-status S1,S2,...] [--record FILE.gif] [--transcript FILE.txt]
// [--save-session FILE.keys] (args starts after "--headless"); what is wrong, or "".
std::string ReadOptions(int argc, const char* const* args, Options& options);

// The window's own options, calvantor [--transcript FILE.txt] [--save-session FILE.keys]
// [--play FILE.keys], each at most once, in any order: true, with the paths, when args are
// exactly those; false for any other command line (AnswerWithoutWindow answers it).
bool ReadWindowOptions(int argc, const char* const* args, std::string& transcriptPath,
                       std::string& sessionPath, std::string& playPath);

// The help (the usage, the options, the window's keys where there is a window, and the exit
// statuses) on standard output, or "calvantor: why" and the usage on standard error; the status
// to end with: 0, or UsageStatus after a mistake.
int ShowUsage();
int UsageError(const std::string& why);
// "Calvantor 1.3" and, on a line of its own, the build ("build " and the git description).
int ShowVersion();

// A command line with arguments but without --headless (args: those arguments): the help or
// the version when every argument asks for one of them (the first decides), else one line on
// the first argument not understood and the usage. The window never starts.
int AnswerWithoutWindow(int argc, const char* const* args);

} // namespace frontends::headless
