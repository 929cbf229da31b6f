// posix_spawn with the standard streams set up as asked; wait4 gives the status and the memory.
#include "headless/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

// Runs a program as a child process, waits for it under a time limit and collects its exit status,
// peak memory and output. RunProgram takes the path from CALVANTOR_BIN and hands over to
// RunCommand, which sends both output streams to files in dir and reads them back with ReadText
// once the child has ended. Those files have fixed names, so a second run in the same dir replaces
// the first one's output.
extern char** environ;

namespace headless_testing {

// Characters other than letters and digits become underscores, so "a b" and "a-b" share the folder
// case-a_b, and the later call deletes what the earlier one left.
std::string CaseFolder(const std::string& name) {
    std::string folder = "case-";
    for (char c : name) {
        folder += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    const auto dir = std::filesystem::current_path() / "test-out" / "command-line" / folder;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

Outcome RunProgram(const std::vector<std::string>& args, Input input, const std::string& dir,
                   int limitMs) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    if (bin == nullptr) {
        ADD_FAILURE() << "CALVANTOR_BIN is not set";
        return {};
    }
    return RunCommand(bin, args, input, dir, limitMs);
}

Outcome RunCommand(const std::string& path, const std::vector<std::string>& args, Input input,
                   const std::string& dir, int limitMs) {
    Outcome outcome;
    const char* bin = path.c_str();
    std::vector<std::string> env;
    // Inherited values are dropped, so the dummy driver added below is the only SDL_VIDEODRIVER
    // the child sees.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name(*entry);
        if (name.rfind("DISPLAY=", 0) != 0 && name.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            name.rfind("SDL_VIDEODRIVER=", 0) != 0) {
            env.emplace_back(*entry);
        }
    }
    env.emplace_back("SDL_VIDEODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& entry : env) {
        // The pointers reach into env's strings, so env must be complete by now: growing it could
        // move them.
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // By convention argv[0] is the program itself, so args start at argv[1].
    std::vector<std::string> argStrings{bin};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const std::string outPath = dir + "/stdout.txt";
    const std::string errPath = dir + "/stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With Closed, descriptor 0 is not open at all; with the other choice a read meets end of file
    // at once.
    if (input == Input::Closed) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else {
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, bin, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << bin << ": " << std::strerror(spawned);
        return outcome;
    }

    int raw = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // With WNOHANG, wait4 returns 0 while the child still runs, so this polls about every 5 ms.
    while (wait4(pid, &raw, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // A blocking wait reaps the killed child and fills raw; death by SIGKILL is no normal
            // exit, so status becomes -1.
            wait4(pid, &raw, 0, &usage);
            ADD_FAILURE() << "killed after " << limitMs << " ms";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.maxMemoryKb = usage.ru_maxrss;
    outcome.out = ReadText(outPath);
    outcome.err = ReadText(errPath);
    return outcome;
}

} // namespace headless_testing
