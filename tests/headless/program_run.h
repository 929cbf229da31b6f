// The program as a user starts it from a shell: its arguments, what its standard input is, and
// what it printed, its exit status and the most memory it held.
#pragma once

#include <string>
#include <vector>

namespace headless_testing {

enum class Input { Empty, Closed };

struct Outcome {
    int status = -1; // -1: killed after the time limit, or ended by a signal
    std::string out, err;
    long maxMemoryKb = 0;
};

// Runs CALVANTOR_BIN with args, with no display and SDL's invisible dummy driver asked for by
// name (so a window started by mistake would wait for keys, not fail): a run that has not
// ended after limitMs is killed. out and err are kept in dir.
Outcome RunProgram(const std::vector<std::string>& args, Input input, const std::string& dir,
                   int limitMs = 60000);
// The same for the program at path (a copy of it installed elsewhere, or another tool).
Outcome RunCommand(const std::string& path, const std::vector<std::string>& args, Input input,
                   const std::string& dir, int limitMs = 60000);

// A fresh folder for one case under the working folder.
std::string CaseFolder(const std::string& name);
std::string ReadText(const std::string& path);

} // namespace headless_testing
