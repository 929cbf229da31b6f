// A headless run in named steps: read the options and the script, make the folder of the
// dumps, open the recording and the transcript, run the program under the stall guard, take the
// final dump, and report what went missing. The guard stops a program that neither asks for a
// key nor advances its clock.
#include "frontends/headless/run.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>

#include "frontends/capture/gif_recording.h"
#include "frontends/capture/transcript.h"
#include "frontends/headless/command_line.h"
#include "frontends/headless/script_host.h"
#include "frontends/headless/status.h"
#include "frontends/session/instances.h"
#include "frontends/session/script_file.h"
#include "frontends/session/session_host.h"
#include "platform/machine.h"

namespace frontends::headless {

namespace {
// The parsed script, or the status to end with after saying what is wrong.
std::optional<int> LoadScript(const std::string& path, session::ScriptItems& items) {
    if (const std::string why = session::LoadScriptFile(path, items); !why.empty()) {
        std::fprintf(stderr, "calvantor: %s\n", why.c_str());
        return UsageStatus;
    }
    return std::nullopt;
}

// Makes the folder of the dumps with the folders above it, as mkdir -p does.
std::optional<int> MakeOutDir(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir)) {
        const std::string why = error ? error.message() : "not a folder";
        std::fprintf(stderr, "calvantor: cannot make the folder %s: %s\n", dir.c_str(),
                     why.c_str());
        return DumpFailedStatus;
    }
    return std::nullopt;
}

// Runs body() on this thread while a watchdog thread ends the process with StallStatus once the
// host has seen no activity for stallLimitMs of real time.
int RunGuarded(ScriptHost& host, const std::function<int()>& body, int stallLimitMs) {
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
                std::fprintf(stderr,
                             "calvantor: stopped after %g s without a key request or clock "
                             "advance (last screen: %s)\n",
                             stallLimitMs / 1000.0,
                             host.LastScreen().empty() ? "none" : host.LastScreen().c_str());
                std::fflush(stderr);
                std::_Exit(StallStatus);
            }
        }
    });
    const int code = body();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return code;
}

// The GIF and the transcript asked for. A file that cannot be written is told once, when it
// fails, and the run goes on; the run then ends with DumpFailedStatus.
struct Recorders {
    bool failed = false;
    std::unique_ptr<capture::GifRecording> gif;
    std::unique_ptr<capture::Transcript> transcript;
};

void OpenRecorders(const Options& options, Recorders& recorders) {
    const auto failed = [&recorders](const std::string& what) {
        std::fprintf(stderr, "calvantor: cannot write %s\n", what.c_str());
        recorders.failed = true;
    };
    if (!options.recordPath.empty()) {
        recorders.gif = std::make_unique<capture::GifRecording>(failed);
        recorders.gif->Open(options.recordPath);
    }
    if (!options.transcriptPath.empty()) {
        recorders.transcript = std::make_unique<capture::Transcript>(failed);
        recorders.transcript->Open(options.transcriptPath);
    }
}

// Whether the script steps back or forward: only then are the run's steps kept.
bool Steps(const session::ScriptItems& items) {
    for (const session::ScriptItem& item : items.list) {
        if (item.kind == session::ScriptItem::Kind::Back ||
            item.kind == session::ScriptItem::Kind::Forward) {
            return true;
        }
    }
    return false;
}

// Writes the session to path; false, after saying why, when it cannot.
bool SaveSession(const std::string& path, const std::string& text) {
    const std::string why = session::WriteTextFile(path, text);
    if (!why.empty()) {
        std::fprintf(stderr, "calvantor: cannot write %s: %s\n", path.c_str(), why.c_str());
    }
    return why.empty();
}

// One line for each screen of the script that is not in the folder as asked: never reached,
// overwritten by the final dump, or overwritten by a later screen of the same name.
void ReportScreens(const ScriptHost& host) {
    std::set<std::string> told;
    for (const std::string& name : host.ScreensLeft()) {
        if (told.insert(name).second) {
            std::fprintf(stderr, "calvantor: screen %s was not taken: the program ended first\n",
                         name.c_str());
        }
    }
    for (const auto& [name, times] : host.TakenCounts()) {
        if (name == "final" && times > 1) {
            std::fprintf(stderr, "calvantor: screen final was overwritten by the final dump: the "
                                 "name final is reserved\n");
        } else if (name != "final" && times > 1) {
            std::fprintf(stderr, "calvantor: screen %s was taken %d times: only the last is kept\n",
                         name.c_str(), times);
        }
    }
}
} // namespace

int Run(int argc, const char* const* argv, int (*program)(), int stallLimitMs) {
    Options options;
    if (const std::string why = ReadOptions(argc - 1, argv + 1, options); !why.empty()) {
        return UsageError(why);
    }
    if (options.help) {
        return ShowUsage();
    }
    if (options.version) {
        return ShowVersion();
    }
    session::ScriptItems items;
    if (const auto status = LoadScript(options.scriptPath, items)) {
        return *status;
    }
    if (const auto status = MakeOutDir(options.outDir)) {
        return *status;
    }

    Recorders recorders;
    OpenRecorders(options, recorders);

    auto machine = std::make_unique<platform::Machine>(); // large display memory: off the stack
    const bool steps = Steps(items);
    ScriptHost host(std::move(items), options.outDir);
    host.SetSeed(options.seed);
    host.SetGraphicsStatuses(std::move(options.graphicsStatuses));
    host.Watch(machine->display);
    host.SetRecorders(recorders.gif.get(), recorders.transcript.get());
    session::SessionOptions sessionOptions;
    sessionOptions.steps = steps;
    session::SessionHost sessionHost(host, std::move(sessionOptions));
    const int code = RunGuarded(
        host, [&] { return session::RunInstances(*machine, sessionHost, program); }, stallLimitMs);
    host.TakeFinal();
    const bool sessionSaved =
        options.sessionPath.empty() || SaveSession(options.sessionPath, sessionHost.Text());
    host.FinishRecording();
    if (recorders.transcript) {
        recorders.transcript->Close();
    }

    if (!host.WriteFailure().empty()) {
        std::fprintf(stderr, "calvantor: cannot write %s\n", host.WriteFailure().c_str());
        return DumpFailedStatus;
    }
    ReportScreens(host);
    if (recorders.gif && !recorders.failed && recorders.gif->Frames() == 0) {
        std::fprintf(stderr,
                     "calvantor: the recording %s has no frames: the program ended "
                     "before its record on\n",
                     options.recordPath.c_str());
    }
    return recorders.failed || !sessionSaved ? DumpFailedStatus : code;
}

} // namespace frontends::headless
