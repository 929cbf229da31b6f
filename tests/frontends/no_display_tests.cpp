// Without a display the program reports a graphics start-up failure and ends with code 1.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

TEST(WindowWithoutDisplay, ReportsGraphicsErrorAndEndsWithOne) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    ASSERT_NE(bin, nullptr) << "CALVANTOR_BIN is not set";
    // An X display that does not exist, and no other video driver to fall back on.
    const std::string command =
        std::string("env -u WAYLAND_DISPLAY DISPLAY=:32000 ") +
        "SDL_VIDEODRIVER=x11 LSAN_OPTIONS=suppressions=" + SDL_LEAK_SUPPRESSIONS + " '" + bin +
        "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    const int raw = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(raw)) << out;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << out;

    const std::string prefix = "Graphics error:";
    const std::size_t lineEnd = out.find('\n');
    ASSERT_NE(lineEnd, std::string::npos) << out;
    EXPECT_EQ(out.compare(0, prefix.size(), prefix), 0) << out;
    EXPECT_GT(lineEnd, prefix.size()) << "no reason given: " << out;
    EXPECT_EQ(out.substr(lineEnd + 1), "Program terminated\n");
}

} // namespace
