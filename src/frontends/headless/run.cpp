// Runs the program under the script host, then writes final.txt and final.png. A watchdog
// stops a program that neither asks for a key nor advances its clock for too long.
#include "frontends/headless/run.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "frontends/headless/script_host.h"
#include "platform/machine.h"

namespace frontends::headless {

namespace {
constexpr int UsageStatus = 2;
constexpr int StallStatus = 124;

int Usage(const std::string& why) {
    std::cerr << "calvantor: " << why << "\n"
              << "usage: calvantor --headless SCRIPT [--out DIR] [--seed N]"
                 " [--graphics-status S1,S2,...]\n";
    return UsageStatus;
}

bool ReadAll(const std::string& path, std::string& text) {
    if (path == "-") {
        std::ostringstream buffer;
        buffer << std::cin.rdbuf();
        text = buffer.str();
        return true;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

bool ParseInt(const std::string& text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end != nullptr && *end == '\0';
}

bool ParseStatuses(const std::string& text, std::vector<int>& statuses) {
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        long long value = 0;
        if (!ParseInt(part, value) || value < -100 || value > 100) {
            return false;
        }
        statuses.push_back(static_cast<int>(value));
    }
    return !statuses.empty();
}
} // namespace

int Run(int argc, const char* const* argv, int (*program)(), int stallLimitMs) {
    std::string scriptPath;
    std::string outDir = ".";
    long long seed = -1;
    std::vector<int> statuses;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            outDir = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            if (!ParseInt(argv[++i], seed) || seed < 0 || seed > 0xFFFFFFFFLL) {
                return Usage("--seed needs a whole number from 0 to 4294967295");
            }
        } else if (arg == "--graphics-status" && hasValue) {
            if (!ParseStatuses(argv[++i], statuses)) {
                return Usage("--graphics-status needs a comma-separated list of statuses");
            }
        } else if (scriptPath.empty() && (arg == "-" || arg.rfind("--", 0) != 0)) {
            scriptPath = arg;
        } else {
            return Usage("unexpected argument " + arg);
        }
    }
    if (scriptPath.empty()) {
        return Usage("missing SCRIPT");
    }
    std::string text;
    if (!ReadAll(scriptPath, text)) {
        return Usage("cannot read script " + scriptPath);
    }
    ParsedScript script = ParseScript(text);
    if (!script.error.empty()) {
        return Usage(scriptPath + ": " + script.error);
    }

    auto owned = std::make_unique<platform::Machine>();   // large display memory: off the stack
    platform::Machine& machine = *owned;
    ScriptHost host(std::move(script.items), outDir);
    host.SetSeed(seed);
    host.SetGraphicsStatuses(std::move(statuses));
    host.Watch(machine.display);

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        using Clock = std::chrono::steady_clock;
        std::unique_lock lock(mutex);
        std::uint64_t seen = host.Activity();
        Clock::time_point lastChange = Clock::now();
        while (!finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; })) {
            const std::uint64_t now = host.Activity();
            if (now != seen) {
                seen = now;
                lastChange = Clock::now();
            } else if (Clock::now() - lastChange > std::chrono::milliseconds(stallLimitMs)) {
                std::cerr << "calvantor: stopped after " << stallLimitMs / 1000.0
                          << " s without a key request or clock advance (last screen: "
                          << (host.LastScreen().empty() ? "none" : host.LastScreen()) << ")\n";
                std::fflush(stderr);
                std::_Exit(StallStatus);
            }
        }
    });

    platform::Attach(machine, host);
    const int code = program();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    host.TakeFinal();
    if (host.WriteFailed()) {
        std::cerr << "calvantor: cannot write the screen dumps into " << outDir << "\n";
    }
    return code;
}

} // namespace frontends::headless
