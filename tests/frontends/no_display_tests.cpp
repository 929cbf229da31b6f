// Without a display the program reports a graphics start-up failure and ends with code 1, in
// the environments a user has: no display variables, or a display that does not exist. SDL's
// invisible fallback drivers do not count, unless the user asked for one by name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Outcome {
    int status = -1; // -1: did not end normally
    std::string out;
};

// Runs the window program under env with the given settings. A program that does not end
// within its time limit is ended by timeout (status 124), so a hang fails instead of waiting.
Outcome RunWindowProgram(const std::string& settings, const char* timeout) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    EXPECT_NE(bin, nullptr) << "CALVANTOR_BIN is not set";
    const std::string command = std::string("timeout --preserve-status ") + timeout + " env " +
                                settings + " LSAN_OPTIONS=suppressions=" + SDL_LEAK_SUPPRESSIONS +
                                " '" + (bin ? bin : "") + "' 2>/dev/null";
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
    return outcome;
}

TEST(WindowWithoutDisplay, ReportsGraphicsErrorAndEndsWithOne) {
    struct Case {
        const char* name;
        const char* settings; // for env
    };
    const Case cases[] = {
        {"no display variables", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"},
        {"an X display that does not exist",
         "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:32000"},
        {"the X11 driver asked for by name",
         "-u WAYLAND_DISPLAY DISPLAY=:32000 SDL_VIDEODRIVER=x11"},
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
