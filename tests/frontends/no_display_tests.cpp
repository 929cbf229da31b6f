// Without a display the program reports a graphics start-up failure and ends with code 1, in
// the environments a user has: no display variables, or a display that does not exist. SDL's
// invisible fallback drivers do not count, unless the user asked for one by name. Standard
// error stays empty: the libraries' own complaints on the way are no concern of a user's.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = -1; // -1: did not end normally
    std::string out;
    std::string err;
};

// Runs the window program under env with the given settings. A program that does not end
// within its time limit is ended by timeout (status 124), so a hang fails instead of waiting.
Outcome RunWindowProgram(const std::string& settings, const char* timeout) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    EXPECT_NE(bin, nullptr) << "CALVANTOR_BIN is not set";
    const std::filesystem::path dir = std::filesystem::current_path() / "test-out" / "no-display";
    std::filesystem::create_directories(dir);
    // One file for each test: ctest runs them side by side.
    const std::string errPath =
        (dir / (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-stderr.txt"))
            .string();
    const std::string command =
        std::string("timeout --preserve-status ") + timeout + " env " + settings +
        " LSAN_OPTIONS=print_suppressions=0:suppressions=" + SDL_LEAK_SUPPRESSIONS + " '" +
        (bin ? bin : "") + "' 2>'" + errPath + "'";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return outcome;
    }
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        outcome.out += buffer;
    }
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errPath);
    std::stringstream text;
    text << err.rdbuf();
    outcome.err = text.str();
    return outcome;
}

TEST(WindowWithoutDisplay, ReportsGraphicsErrorAndEndsWithOne) {
    struct Case {
        const char* name;
        const char* settings; // for env
    };
    // Without XDG_RUNTIME_DIR, libwayland would say so on standard error were it asked.
    const std::string runtimeDir =
        (std::filesystem::current_path() / "test-out" / "no-display" / "runtime").string();
    std::filesystem::create_directories(runtimeDir);
    const std::string emptyRuntime = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                     "XDG_RUNTIME_DIR=" +
                                     runtimeDir;
    const Case cases[] = {
        {"no display variables",
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR"},
        {"an X display that does not exist",
         "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR DISPLAY=:32000"},
        {"a relative runtime folder",
         "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=run"},
        {"a runtime folder without a compositor", emptyRuntime.c_str()},
        {"the X11 driver asked for by name",
         "-u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:32000 SDL_VIDEODRIVER=x11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunWindowProgram(c.settings, "-s KILL 20");
        EXPECT_EQ(outcome.status, 1) << outcome.out;
        const std::string prefix = "Graphics error:";
        const std::size_t lineEnd = outcome.out.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.out.compare(0, prefix.size(), prefix), 0) << outcome.out;
        EXPECT_GT(lineEnd, prefix.size()) << "no reason given: " << outcome.out;
        EXPECT_EQ(outcome.out.substr(lineEnd + 1), "Program terminated\n");
        EXPECT_EQ(outcome.err, "") << "the program's lines only";
    }
}

// An invisible driver chosen on purpose runs the program; the interrupt that timeout sends
// then reaches SDL as a request to quit, which ends the program with 0.
TEST(WindowWithoutDisplay, ADriverChosenByNameIsUsedEvenIfItShowsNothing) {
    const Outcome outcome =
        RunWindowProgram("-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy", "-s INT 2");
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.status, 0);
}

} // namespace
