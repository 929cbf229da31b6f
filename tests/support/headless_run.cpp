// A run of the real program's headless host in a folder of its own under test-out, named by
// the test, with the script and the program's output kept there.
#include "support/headless_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace

std::string HeadlessRun::Dump(const std::string& name) const {
    return ReadFile(outDir + "/" + name + ".txt");
}

bool HeadlessRun::HasPng(const std::string& name) const {
    return std::filesystem::exists(outDir + "/" + name + ".png");
}

HeadlessRun RunHeadless(const std::string& script, const std::string& extraArgs) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    HeadlessRun run;
    if (bin == nullptr) {
        ADD_FAILURE() << "CALVANTOR_BIN is not set";
        return run;
    }
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // Under the working folder (the build tree under CTest), so that builds running the same
    // tests at once do not share folders.
    run.outDir = (std::filesystem::current_path() / "test-out" / name).string();
    std::filesystem::remove_all(run.outDir);
    std::filesystem::create_directories(run.outDir);
    std::ofstream(run.outDir + "/script.txt") << script;
    const std::string command = std::string("'") + bin + "' --headless '" + run.outDir +
                                "/script.txt' --out '" + run.outDir + "' " + extraArgs + " 2>'" +
                                run.outDir + "/stderr.txt'";
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.stderrText = ReadFile(run.outDir + "/stderr.txt");
    return run;
}

} // namespace testing_support
