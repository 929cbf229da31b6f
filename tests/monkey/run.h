// One monkey run: the whole program on the monkey's host in a child process of its own, so that
// a crash, a sanitizer finding, a leak or a hang ends that run only. The child writes what it
// saw to a report; the verdict judges it against what every run must keep to.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace monkey {

struct Job {
    std::string script; // key-script text
    unsigned seed = 1;  // the program's random generator (--seed)
    int keys = 0;       // the keys the script presses
    std::string dir;    // where the child leaves its report and its standard error
};

struct Outcome {
    bool reported = false; // the child finished its report
    int exitStatus = -1;   // of the child: 0 when it ended cleanly; -1 killed by a signal
    int signal = 0;
    bool killed = false; // the parent killed it after its time limit
    int code = -1;       // the program's exit code
    int keysRead = 0;
    bool scriptDone = false;
    std::int64_t timeMs = 0; // program time at the end
    std::uint64_t scrolledLines = 0;
    std::uint64_t offScreen = 0;
    std::string titleFault;
    std::string stopped;
    int keysBeforeMenu = -1;
    bool lastKeyInMenu = false;
    double cpuMs = 0; // processor time of the child's run
    // Graphics closed, the text screen back and no exit action left: the exit actions ran.
    bool endedClean = false;
    // The dumps of the script's screen items and of the final screen, by name.
    std::map<std::string, std::string> screens;
    std::string errorText; // the start of the child's standard error
};

// Runs the jobs, at most parallel of them at a time; the outcomes in the jobs' order.
std::vector<Outcome> RunJobs(const std::vector<Job>& jobs, int parallel);
Outcome RunJob(const Job& job);

// What the run did wrong, "" when nothing: the first word names the kind of fault (crash,
// hang, endless, stuck, unread, scrolled, title, offscreen, slow), the rest says what was seen.
std::string Verdict(const Outcome& outcome, int keys);
// The first word of a verdict.
std::string KindOf(const std::string& verdict);

} // namespace monkey
