// calvantor: the window by default (--transcript, --save-session and --play its options);
// --headless SCRIPT runs on the scripted virtual clock; any other arguments are answered (help,
// version, a mistake) without starting the window.
#include <cstring>
#include <string>

#include "frontends/headless/command_line.h"
#include "frontends/headless/run.h"
#include "frontends/sdl/window.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--headless") == 0) {
        return frontends::headless::Run(argc - 1, argv + 1, &shell::Main);
    }
    frontends::sdl::WindowOptions window;
    if (argc > 1 &&
        !frontends::headless::ReadWindowOptions(argc - 1, argv + 1, window.transcriptPath,
                                                window.sessionPath, window.playPath)) {
        return frontends::headless::AnswerWithoutWindow(argc - 1, argv + 1);
    }
    return frontends::sdl::RunWindow(&shell::Main, window);
}
