// The headless command line: usage errors, dumps written, and the stall guard.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "frontends/headless/run.h"
#include "platform/console.h"
#include "platform/program.h"

namespace {
namespace fs = std::filesystem;

// Runs the headless entry point inside the test process, with argument lists built by hand, and
// checks the status it returns, the dump files and stderr. The tests take a directory from
// TempDir, write a key script into it and hand RunWith one of two small programs: ShowAndWait,
// which stops at key reads, or Spin, which never returns. TempDir empties the directory first, so
// a dump left by an earlier run cannot satisfy a check that the file exists.
std::string TempDir(const std::string& name) {
    const fs::path dir = fs::current_path() / "test-out" / ("run-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// With a script holding the one key "a", the first read takes it and the second finds the script
// used up, which ends the run with status 0.
int ShowAndWait() {
    return platform::RunProgram([] {
        platform::console::Write("ready");
        platform::console::ReadKey();
        platform::console::Write(" and done");
        platform::console::ReadKey();
    });
}

int Spin() {
    return platform::RunProgram([] {
        platform::console::ReadKey();
        // Volatile makes each addition a side effect, so the compiler may not drop the endless
        // loop.
        volatile unsigned long counter = 0;
        for (;;) {
            counter = counter + 1;
        }
    });
}

int RunWith(const std::vector<std::string>& args, int (*program)(), int stallMs = 60000) {
    std::vector<const char*> argv{"--headless"};
    for (const std::string& arg : args) {
        // The pointers lead into the strings of args, which must outlive the call to Run.
        argv.push_back(arg.c_str());
    }
    return frontends::headless::Run(static_cast<int>(argv.size()), argv.data(), program, stallMs);
}

TEST(HeadlessRun, UsageErrorsGiveStatusTwo) {
    const std::string dir = TempDir("usage");
    // The temporary stream is destroyed at the end of the statement, so the file is complete
    // before Run opens it.
    std::ofstream(dir + "/bad.keys") << "<Nope>";
    std::ofstream(dir + "/good.keys") << "<Enter>";
    const std::vector<std::vector<std::string>> cases = {
        {},
        {dir + "/missing.keys"},
        {dir + "/bad.keys"},
        {dir + "/good.keys", "--seed", "x"},
        {dir + "/good.keys", "--graphics-status", "1,,2"},
        {dir + "/good.keys", "--what"},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(RunWith(args, &ShowAndWait), 2) << (args.empty() ? "" : args.back());
    }
}

TEST(HeadlessRun, WritesNamedScreensAndTheFinalOne) {
    const std::string dir = TempDir("dumps");
    std::ofstream(dir + "/s.keys") << "screen first \"a\"";
    EXPECT_EQ(RunWith({dir + "/s.keys", "--out", dir}, &ShowAndWait), 0);
    for (const char* name : {"first.txt", "first.png", "final.txt", "final.png"}) {
        EXPECT_TRUE(fs::exists(dir + "/" + name)) << name;
    }
    std::ifstream final(dir + "/final.txt");
    std::string text((std::istreambuf_iterator<char>(final)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("ready and done"), std::string::npos);
}

// The guard stops a program that spins without asking for a key or advancing its clock; the
// host's own work, a long run of screens taken at one moment, does not count as a stall.
TEST(HeadlessRunDeathTest, StallGuardStopsOnlyTheProgram) {
    // This style runs the test binary again for each death test, so the child process repeats the
    // setup above its EXPECT_EXIT.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string manyScreens;
    for (int i = 0; i < 500; ++i) {
        manyScreens += "screen s" + std::to_string(i) + " ";
    }
    struct Case {
        const char* name;
        std::string script;
        int (*program)();
        int status;
        const char* stderrPattern;
    };
    const Case cases[] = {
        {"spinning program", "screen before-spin \"a\"", &Spin, 124, "last screen: before-spin"},
        {"five hundred screens at one moment", manyScreens + "\"a\"", &ShowAndWait, 0, "^$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = TempDir(std::string("stall-") + (c.status == 0 ? "dumps" : "spin"));
        std::ofstream(dir + "/s.keys") << c.script;
        // std::exit turns the returned status into the child's exit code. The pattern "^$" demands
        // that nothing was written to stderr.
        EXPECT_EXIT(std::exit(RunWith({dir + "/s.keys", "--out", dir}, c.program, 200)),
                    ::testing::ExitedWithCode(c.status), c.stderrPattern);
    }
}

} // namespace
