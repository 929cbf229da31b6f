// Monkey runs in child processes: the child runs the program on the monkey's host under a
// watchdog and writes a report of plain "name value" lines; the parent starts the children,
// kills one that outlives its time, and reads the reports back.
#include "monkey/run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "frontends/headless/status.h"
#include "frontends/session/script.h"
#include "monkey/host.h"
#include "platform/machine.h"
#include "shell/shell.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MONKEY_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// A compiler that satisfies both tests defines the macro twice with the same value, which the
// preprocessor accepts.
#define MONKEY_LEAK_CHECK 1
#endif
#ifdef MONKEY_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace monkey {

namespace {
using Clock = std::chrono::steady_clock;

// Real time without a key request or a clock advance after which the child counts as spinning.
constexpr int SpinLimitMs = 10000;
// The parent's last resort: a child still running after this much real time, plus a little
// for each key, is killed.
constexpr int BaseLimitMs = 30000;
// A job of 500 keys may run 30000 + 20 * 500 = 40000 ms. Verdict computes the limit again from its
// own keys argument, so it names the right time only when given the job's count.
constexpr int LimitMsPerKey = 20;
// Processor time a run may take: a start-up allowance, a share per key and per second of
// program time. Generous, so that only a run that spins shows up.
constexpr double BaseCpuMs = 3000;
constexpr double CpuMsPerKey = 10;
constexpr double CpuMsPerProgramSecond = 50;

// The clock adds up the processor time of every thread in the process, so the watchdog's polling
// counts too, though it mostly sleeps.
double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string ReportPath(const Job& job) { return job.dir + "/report.txt"; }
std::string ErrorPath(const Job& job) { return job.dir + "/stderr.txt"; }

// The text goes to a temporary name first and is then renamed in the same folder, so ReadReport
// finds either a whole report or none, even when the child dies halfway through writing.
void WriteReport(const Job& job, const std::string& text) {
    const std::string temporary = ReportPath(job) + ".part";
    {
        // The inner block closes the stream, which flushes it, before the rename.
        std::ofstream file(temporary);
        file << text;
    }
    std::rename(temporary.c_str(), ReportPath(job).c_str());
}

// The child's side: never returns.
[[noreturn]] void RunChild(const Job& job) {
    // Sanitizer and crash messages go to descriptor 2, so pointing it at a file lets Finish pick
    // them up as errorText. If the file can't be opened, they go where the parent's do.
    const int errorFd = open(ErrorPath(job).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errorFd >= 0) {
        dup2(errorFd, 2);
        close(errorFd);
    }
    frontends::session::ParsedScript parsed = frontends::session::ParseScript(job.script);
    if (!parsed.error.empty()) {
        // A script that doesn't parse still yields a report and exit status 0, so Verdict calls it
        // "stuck: script error: ..." and not a crash.
        WriteReport(job, "stopped script error: " + parsed.error + "\n");
        // _exit skips the exit handlers and static destructors that the child inherited from the
        // test process.
        _exit(0);
    }
    auto machine = std::make_unique<platform::Machine>();
    auto host = std::make_unique<MonkeyHost>(std::move(parsed.items));
    host->SetSeed(job.seed);
    host->Watch(machine->display);
    platform::Attach(*machine, *host);

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        // The lock is held except while waiting. If the watchdog decides to stop the run just as
        // the program returns, the main thread blocks on the mutex and can't write a second report
        // over this one.
        std::unique_lock lock(mutex);
        std::uint64_t seen = host->Activity();
        auto lastChange = Clock::now();
        // Wakes every 50 ms to compare the activity count, or at once when notified. The predicate
        // is tested before the first wait, so a program that has already finished isn't missed.
        while (!finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; })) {
            const std::uint64_t now = host->Activity();
            if (now != seen) {
                seen = now;
                lastChange = Clock::now();
            } else if (Clock::now() - lastChange > std::chrono::milliseconds(SpinLimitMs)) {
                // Verdict recognises the leading "spun" and names the run a hang, so the two texts
                // must stay in step.
                WriteReport(job, "stopped spun: " + std::to_string(SpinLimitMs) +
                                     " ms of real time without a key request or clock "
                                     "advance\n");
                // Ends the whole process from this thread, since the program's own thread may
                // never come back.
                _exit(0);
            }
        }
    });
    const double cpuStart = CpuMs();
    const int code = shell::Main();
    const double cpuMs = CpuMs() - cpuStart;
    {
        // The watchdog reads done under the same mutex. Setting it without the lock would be a
        // data race, and the wake-up could fall between its test and its wait.
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    // The watchdog calls into the host, so it must have ended before the host is destroyed below.
    watchdog.join();

    std::ostringstream report;
    report << "screens";
    for (const auto& [name, dump] : host->Screens()) {
        // A dump gets a file of its own because the report holds one line for each value. The
        // names are split at blanks when read back, so a screen name must not contain one.
        std::ofstream(job.dir + "/screen-" + name + ".txt") << dump;
        report << " " << name;
    }
    // Everything is read from the host and the machine while they still exist. Flags are written
    // as 1 or 0, which ReadReport compares with "1".
    report << "\nendedClean "
           << (!machine->graph.initialised && machine->display.mode == platform::Mode::Text &&
               machine->exitActions.empty())
           << "\ncode " << code << "\nkeysRead " << host->KeysRead() << "\nscriptDone "
           << host->ScriptDone() << "\ntimeMs " << host->NowMs() << "\nscrolledLines "
           << machine->overruns.scrolledLines << "\noffScreen " << machine->overruns.offScreen
           << "\nkeysBeforeMenu " << host->KeysBeforeMenu() << "\nlastKeyInMenu "
           << host->LastKeyInMenu() << "\ncpuMs " << cpuMs << "\ntitleFault " << host->TitleFault()
           << "\nstopped " << host->Stopped() << "\n";
    // Memory still reachable from these two objects would not count as leaked, so they are
    // destroyed before the leak check; what their destructors leave behind then shows.
    host.reset();
    machine.reset();
    // Written before the leak check, so a leaking run has both a report and a failure status, and
    // Verdict quotes its standard error under "crash".
    WriteReport(job, report.str());
#ifdef MONKEY_LEAK_CHECK
    __lsan_do_leak_check(); // ends the child with a failure status when something leaked
#endif
    _exit(0);
}

// Returns at most limit bytes from the start of the file. A shorter file gives what it has and one
// that can't be opened gives an empty string, because gcount tells how much was really read.
std::string ReadText(const std::string& path, std::size_t limit) {
    std::ifstream file(path, std::ios::binary);
    std::string text(limit, '\0');
    file.read(text.data(), static_cast<std::streamsize>(limit));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return text;
}

// Fills in the outcome from the lines RunChild wrote, in whatever order they come. Without a
// report file the loop never runs and reported stays false, which Verdict treats as a crash.
void ReadReport(const Job& job, Outcome& outcome) {
    std::ifstream file(ReportPath(job));
    std::string name;
    while (file >> name) {
        outcome.reported = true;
        std::string rest;
        std::getline(file, rest);
        // Drops the one blank after the name, so "titleFault " gives an empty value. A name alone
        // on its line leaves rest empty, and substr(1) would throw on that.
        const std::string value = rest.empty() ? rest : rest.substr(1);
        if (name == "code") {
            outcome.code = std::stoi(value);
        } else if (name == "keysRead") {
            outcome.keysRead = std::stoi(value);
        } else if (name == "scriptDone") {
            outcome.scriptDone = value == "1";
        } else if (name == "timeMs") {
            outcome.timeMs = std::stoll(value);
        } else if (name == "scrolledLines") {
            outcome.scrolledLines = std::stoull(value);
        } else if (name == "offScreen") {
            outcome.offScreen = std::stoull(value);
        } else if (name == "keysBeforeMenu") {
            outcome.keysBeforeMenu = std::stoi(value);
        } else if (name == "lastKeyInMenu") {
            outcome.lastKeyInMenu = value == "1";
        } else if (name == "cpuMs") {
            outcome.cpuMs = std::stod(value);
        } else if (name == "titleFault") {
            outcome.titleFault = value;
        } else if (name == "stopped") {
            outcome.stopped = value;
        } else if (name == "endedClean") {
            outcome.endedClean = value == "1";
        } else if (name == "screens") {
            std::istringstream names(value);
            std::string screen;
            while (names >> screen) {
                // Reads at most 1 << 20 = 1048576 bytes of each dump.
                outcome.screens[screen] = ReadText(job.dir + "/screen-" + screen + ".txt", 1 << 20);
            }
        }
    }
}

// A child in progress; index is the place of its job and of its outcome.
struct Running {
    pid_t pid = -1;
    std::size_t index = 0;
    Clock::time_point deadline;
};

Running Start(const Job& job, std::size_t index) {
    std::filesystem::create_directories(job.dir);
    // Shrinking runs many jobs in one folder, so a report left by an earlier run would otherwise
    // pass for that of a child that died before writing.
    std::filesystem::remove(ReportPath(job));
    // Buffered output would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    Running running;
    running.index = index;
    running.deadline =
        Clock::now() + std::chrono::milliseconds(BaseLimitMs + LimitMsPerKey * job.keys);
    running.pid = fork();
    if (running.pid == 0) {
        // RunChild doesn't return, so the child never gets into the parent's loop.
        RunChild(job);
    }
    return running;
}

// Decodes the raw status from waitpid. For a child ended by a signal, exitStatus keeps its default
// of -1.
void Finish(const Job& job, int raw, bool killed, Outcome& outcome) {
    outcome.killed = killed;
    if (WIFEXITED(raw)) {
        outcome.exitStatus = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        outcome.signal = WTERMSIG(raw);
    }
    ReadReport(job, outcome);
    outcome.errorText = ReadText(ErrorPath(job), 6000);
}

} // namespace

// Polls the children in one thread: fills the free places, collects those that ended or ran out of
// time, and sleeps briefly when nothing changed. Needs parallel of at least 1, since with 0 no job
// would ever start.
std::vector<Outcome> RunJobs(const std::vector<Job>& jobs, int parallel) {
    std::vector<Outcome> outcomes(jobs.size());
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
            running.push_back(Start(jobs[next], next));
            ++next;
        }
        bool any = false;
        for (std::size_t i = 0; i < running.size();) {
            const Running& run = running[i];
            int raw = 0;
            bool killed = false;
            // With WNOHANG the result is 0 while the child is still running.
            pid_t ended = waitpid(run.pid, &raw, WNOHANG);
            if (ended == 0 && Clock::now() > run.deadline) {
                kill(run.pid, SIGKILL);
                // Waits for the killed child to be gone, so that it leaves no zombie and its files
                // no longer change when Finish reads them.
                ended = waitpid(run.pid, &raw, 0);
                killed = true;
            }
            if (ended != 0) {
                Finish(jobs[run.index], raw, killed, outcomes[run.index]);
                // The next child moves into place i, so i advances only in the other branch. The
                // erase also invalidates run, which is why Finish comes first.
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
                any = true;
            } else {
                ++i;
            }
        }
        if (!any) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return outcomes;
}

Outcome RunJob(const Job& job) { return RunJobs({job}, 1).front(); }

// The first broken rule names the verdict, so the order matters: faults that cut a run short come
// before those that need a complete report.
std::string Verdict(const Outcome& outcome, int keys) {
    // Tested first, because a killed child has usually left no report and would otherwise be
    // called a crash.
    if (outcome.killed) {
        return "hang: killed after " + std::to_string(BaseLimitMs + LimitMsPerKey * keys) +
               " ms of real time";
    }
    if (outcome.stopped.rfind("spun", 0) == 0) {
        return "hang: " + outcome.stopped;
    }
    if (!outcome.reported || outcome.exitStatus != 0) {
        return "crash: exit status " + std::to_string(outcome.exitStatus) + ", signal " +
               std::to_string(outcome.signal) + (outcome.reported ? "" : ", no report") + "\n" +
               outcome.errorText;
    }
    if (!outcome.stopped.empty()) {
        return "stuck: " + outcome.stopped;
    }
    // Must precede the general test of the exit code, which would call this status a crash.
    if (outcome.code == frontends::headless::EndlessStatus) {
        return "endless: an hour of program time after the last key without waiting for one";
    }
    if (outcome.code != 0 && outcome.code != platform::BreakExitCode) {
        return "crash: the program ended with code " + std::to_string(outcome.code);
    }
    // Unless the program ended by itself (Exit in the main menu, code 0) or by the break key,
    // it read every key.
    const bool byItself = outcome.code == 0 && outcome.lastKeyInMenu;
    if (!outcome.scriptDone && !byItself && outcome.code != platform::BreakExitCode) {
        return "unread: " + std::to_string(keys - outcome.keysRead) + " keys were never read";
    }
    if (outcome.scrolledLines > 0) {
        return "scrolled: the console scrolled the screen up by " +
               std::to_string(outcome.scrolledLines) + " lines";
    }
    if (!outcome.titleFault.empty()) {
        return "title: " + outcome.titleFault;
    }
    if (outcome.offScreen > 0) {
        return "offscreen: " + std::to_string(outcome.offScreen) +
               " writes or drawings reached past the screen's edges";
    }
    // For 100 keys in 60000 ms of program time the budget is 3000 + 10 * 100 + 50 * 60 = 7000 ms.
    const double budget = BaseCpuMs + CpuMsPerKey * outcome.keysRead +
                          CpuMsPerProgramSecond * static_cast<double>(outcome.timeMs) / 1000.0;
    if (outcome.cpuMs > budget) {
        return "slow: " + std::to_string(static_cast<int>(outcome.cpuMs)) +
               " ms of processor time for " + std::to_string(outcome.keysRead) + " keys and " +
               std::to_string(outcome.timeMs / 1000) + " s of program time (budget " +
               std::to_string(static_cast<int>(budget)) + " ms)";
    }
    return {};
}

// Cuts at the first colon, so "slow: 9000 ms ..." gives "slow". Without a colon the whole text
// comes back, and an empty verdict stays empty.
std::string KindOf(const std::string& verdict) { return verdict.substr(0, verdict.find(':')); }

} // namespace monkey
