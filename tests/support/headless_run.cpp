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

std::string Section(const std::string& dump, const std::string& header, int row) {
    std::size_t at = dump.find(header);
    if (at == std::string::npos) {
        return {};
    }
    at += header.size();
    for (int i = 1; i < row; ++i) {
        at = dump.find('\n', at);
        if (at == std::string::npos) {
            return {};
        }
        ++at;
    }
    const std::size_t end = dump.find('\n', at);
    return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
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

std::string DumpTextRow(const std::string& dump, int row) {
    return Section(dump, "--- text\n", row);
}

std::string DumpCellRow(const std::string& dump, int row) {
    std::string cells;
    for (unsigned char c : DumpTextRow(dump, row)) {
        if (c < 0x80) {
            cells += static_cast<char>(c);
        } else if (c >= 0xC0) {
            cells += '?';
        }
    }
    return cells;
}

std::string DumpAttrRow(const std::string& dump, int row) {
    return Section(dump, "--- attributes\n", row);
}

int DumpAttr(const std::string& dump, int col, int row) {
    const std::string line = DumpAttrRow(dump, row);
    if (static_cast<int>(line.size()) < col * 2) {
        return -1;
    }
    return std::stoi(line.substr((col - 1) * 2, 2), nullptr, 16);
}

} // namespace testing_support
