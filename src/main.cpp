// calvantor: the window by default; --headless SCRIPT runs on the scripted virtual clock.
#include <cstring>

#include "frontends/headless/run.h"
#include "frontends/sdl/window.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--headless") == 0) {
        return frontends::headless::Run(argc - 1, argv + 1, &shell::Main);
    }
    return frontends::sdl::RunWindow(&shell::Main);
}
