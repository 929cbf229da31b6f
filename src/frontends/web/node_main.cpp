// calvantor-node: the headless host built for node, run as `node calvantor-node.js --headless
// SCRIPT ...` with the desktop's options, so that the two builds' dumps can be compared.
#include <cstring>

#include "frontends/headless/command_line.h"
#include "frontends/headless/run.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--headless") == 0) {
        return frontends::headless::Run(argc - 1, argv + 1, &shell::Main);
    }
    if (argc > 1) {
        return frontends::headless::AnswerWithoutWindow(argc - 1, argv + 1);
    }
    return frontends::headless::UsageError("the node build has no window: use --headless SCRIPT");
}
