// Options are taken strictly: numbers are digits only (a leading minus where one may stand), and
// a list has no empty entries, so that a mistake is told rather than read as something else.
#include "frontends/headless/command_line.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "build_id.h"
#include "frontends/headless/status.h"

namespace frontends::headless {

namespace {
// The project's version (CMakeLists.txt) and the build's own, the git description of the sources
// it was built from (build_id.h, written at build time; no time stamp).
constexpr const char* VersionText = "Calvantor " CALVANTOR_VERSION "\n"
                                    "build " CALVANTOR_BUILD_ID "\n";
#if defined(__EMSCRIPTEN__)
// The build for node, the one Emscripten build with a command line, has no window.
constexpr const char* SynopsisText =
    "usage: node calvantor-node.js --headless SCRIPT [--out DIR] [--seed N]\n"
    "                 [--graphics-status S1,S2,...] [--record FILE.gif] [--transcript FILE.txt]\n"
    "                 [--save-session FILE.keys]\n"
    "                                 the program on a virtual clock with keys from SCRIPT\n"
    "                                 (- for standard input), screens written into DIR\n"
    "       node calvantor-node.js --help | --version\n"
    "The node build has no window: it runs the program from a key script only.\n";
// Set in both builds under the same name so that ShowUsage needs no condition of its own. The text
// carries on the list that OptionsText opens, so it has to be printed straight after it.
constexpr const char* TranscriptText =
    "  --transcript FILE.txt      write a text log of what appears\n"
    "  --save-session FILE.keys   save the session (every key read) as a key script at the end\n";
constexpr const char* WindowKeysText = "";
constexpr const char* Command = "node calvantor-node.js";
// A window option on a command line without --headless.
std::string WindowOptionMistake(std::string_view arg) {
    // --play gets its own answer because --headless has no such option; the advice is to use a
    // script there instead.
    if (arg == "--play") {
        return "the node build has no window to play in: use --headless SCRIPT";
    }
    // Reached for --transcript and --save-session, which ReadOptions does take, so the advice is
    // only to put --headless first.
    return std::string(arg) +
           " is an option of --headless, which comes first: the node build has no window";
}
#else
// Printed by ShowUsage and also by UsageError, which puts its "Run ... --help" line directly after
// it, so the text must end with a newline.
constexpr const char* SynopsisText =
    "usage: calvantor [--transcript FILE.txt] [--save-session FILE.keys] [--play FILE.keys]\n"
    "                                 the program in its window\n"
    "       calvantor --headless SCRIPT [--out DIR] [--seed N] [--graphics-status S1,S2,...]\n"
    "                 [--record FILE.gif] [--transcript FILE.txt] [--save-session FILE.keys]\n"
    "                                 the program on a virtual clock with keys from SCRIPT\n"
    "                                 (- for standard input), screens written into DIR\n"
    "       calvantor --help | --version\n";
// The first entries continue the --headless list of OptionsText; the heading for the window's
// options then starts a new list, so any further option of --headless has to go above that
// heading.
constexpr const char* TranscriptText =
    "  --transcript FILE.txt      write a text log of what appears (the window takes it too)\n"
    "  --save-session FILE.keys   save the session (every key read) as a key script at the end\n"
    "                             (the window takes it too)\n"
    "options of the window alone:\n"
    "  --play FILE.keys           play a saved session or any key script at its own pace\n";
constexpr const char* WindowKeysText =
    "In the window the arrow keys move through the menus, Enter chooses, Alt-Enter or F11\n"
    "toggles fullscreen, F12 starts and stops a GIF recording and Print Screen saves a PNG\n"
    "(both into the pictures folder), Ctrl-Break (or Ctrl-C) ends the program.\n"
    "Ctrl-Left goes back to the step before, Ctrl-Right forward to the next; any other key goes\n"
    "on from the step shown. Shift-F12 saves the session so far into the pictures folder.\n"
    "While --play plays, Pause pauses and resumes it, and any other key takes over from there.\n";
// The argument is not used, since one answer fits each way ReadWindowOptions turns a line down:
// --play without a file, --play given twice, or --transcript next to an option it does not know.
std::string WindowOptionMistake(std::string_view /*arg*/) {
    return "the window takes --transcript FILE.txt, --save-session FILE.keys and --play "
           "FILE.keys, each once";
}
constexpr const char* Command = "calvantor";
#endif
// The options one to a line (a line of its own for each option to come), then the window's
// keys and the exit statuses; the manual page (man calvantor) has the whole of it.
constexpr const char* OptionsText =
    "\n"
    "options of --headless:\n"
    "  --out DIR                  write the screens into DIR (default: the current folder)\n"
    "  --seed N                   fix the random generator (N from 0 to 4294967295)\n"
    "  --graphics-status S1,...   successive graphics start-ups report these statuses\n"
    "                             (whole numbers from -100 to 100, 0 = success)\n"
    "  --record FILE.gif          write an animated GIF of the run (or of its parts between\n"
    "                             record on and record off in the script)\n";
constexpr const char* OtherOptionsText =
    "other options:\n"
    "  -h, --help                 print this text and exit\n"
    "  --version                  print the version and the build and exit\n"
    "\n";
constexpr const char* StatusText =
    "Exit status: 0 ended, 1 graphics start-up failure, 2 usage or script error, 3 a screen,\n"
    "recording, transcript or session could not be written, 4 endless animation, 124 stalled,\n"
    "255 ended by the break key.\n"
    "The manual page (man calvantor) describes the script language.\n";

// The same number is spelled out as 4294967295 in the help and in the --seed message, so a change
// here has to be made there too. A long long holds it with room for the -1 that means no seed in
// Options.
constexpr long long MaxSeed = 0xFFFFFFFFLL;
constexpr int MaxStatus = 100;

// from_chars takes no leading blank or plus sign and stops at the first character that does not
// fit, so the whole text counts as a number only when it stopped at the very end: "12x" is
// refused. 4294967296 still parses as a long long and is then refused by the range, while a number
// too big for long long comes back as an error.
bool ParseWhole(std::string_view text, long long low, long long high, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value >= low && value <= high;
}

// S1,S2,...: one or more statuses, none empty.
bool ParseStatuses(std::string_view text, std::vector<int>& statuses) {
    // With "-3,0" the first turn finds the comma at 2, stores -3 and drops three characters; the
    // second finds no comma, takes "0" as the rest and ends. "1," and "0,,3" both come to an empty
    // piece, which ParseWhole refuses. Statuses read before a mistake stay in the list, so a
    // caller must drop it on false.
    for (;;) {
        const std::size_t comma = text.find(',');
        long long value = 0;
        if (!ParseWhole(text.substr(0, comma), -MaxStatus, MaxStatus, value)) {
            return false;
        }
        statuses.push_back(static_cast<int>(value));
        if (comma == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(comma + 1);
    }
}
} // namespace

// Stops at the first mistake and returns its message, with the options read up to there already
// stored. Run therefore looks at the message before it uses any field.
std::string ReadOptions(int argc, const char* const* args, Options& options) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // Reading goes on after --help and --version, so a mistake further along the line
            // still wins over them.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--out") {
            // The value is looked at before i moves on, and hasValue is tested first so that args
            // is not read past its end. A second --out simply replaces the first.
            if (!hasValue || *args[i + 1] == '\0') {
                return "--out needs a folder: --out DIR";
            }
            options.outDir = args[++i];
        } else if (arg == "--seed") {
            long long seed = 0;
            // The ++i steps over the value so that the loop does not take it for SCRIPT; it runs
            // only when there is a value.
            if (!hasValue || !ParseWhole(args[++i], 0, MaxSeed, seed)) {
                return "--seed needs a whole number from 0 to 4294967295";
            }
            options.seed = seed;
        } else if (arg == "--graphics-status") {
            // The value may start with a minus, as in -3,0, so it is taken before the test for
            // unknown options can see it. A repeated option adds its statuses to those already
            // listed.
            if (!hasValue || !ParseStatuses(args[++i], options.graphicsStatuses)) {
                return "--graphics-status needs a comma-separated list of statuses from -100 to "
                       "100";
            }
        } else if (arg == "--record" || arg == "--transcript" || arg == "--save-session") {
            // The three options share one check; the two chains of conditions below it, one for
            // the message and one for the field that gets the path, must name the same options as
            // this branch.
            if (!hasValue || *args[i + 1] == '\0') {
                return std::string(arg) + " needs a file: " + std::string(arg) +
                       (arg == "--record"       ? " FILE.gif"
                        : arg == "--transcript" ? " FILE.txt"
                                                : " FILE.keys");
            }
            (arg == "--record"       ? options.recordPath
             : arg == "--transcript" ? options.transcriptPath
                                     : options.sessionPath) = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A single "-" is let through by the size test and becomes the script path, which
            // stands for standard input.
            return "unknown option " + std::string(arg);
        } else if (options.scriptPath.empty()) {
            // An empty scriptPath means that no script was given yet, so an empty argument has to
            // be refused here or it would pass unnoticed.
            if (arg.empty()) {
                return "SCRIPT is an empty path";
            }
            options.scriptPath = arg;
        } else {
            return "unexpected argument '" + std::string(arg) + "': one SCRIPT only";
        }
    }
    // Help and version need no script, so either one lifts this demand.
    if (options.scriptPath.empty() && !options.help && !options.version) {
        return "missing SCRIPT after --headless";
    }
    return {};
}

// The paths must be empty on entry, because a path that is already filled counts as a repeated
// option. On false, some of them may have been set. No arguments at all give true with the paths
// untouched.
bool ReadWindowOptions(int argc, const char* const* args, std::string& transcriptPath,
                       std::string& sessionPath, std::string& playPath) {
    for (int i = 0; i < argc; i += 2) {
        const std::string_view arg = args[i];
        std::string* path = arg == "--transcript"     ? &transcriptPath
                            : arg == "--save-session" ? &sessionPath
                            : arg == "--play"         ? &playPath
                                                      : nullptr;
        // The null test comes first, as the path is read next; likewise i + 1 is checked against
        // argc before the value is read. An odd number of arguments fails here at the last name.
        if (path == nullptr || !path->empty() || i + 1 >= argc || *args[i + 1] == '\0') {
            return false;
        }
        *path = args[i + 1];
    }
    return true;
}

int ShowUsage() {
    // The order matters: OptionsText opens the list of --headless options and TranscriptText adds
    // to it before the other options start. fputs adds no newline, so each text brings its own.
    for (const char* text : {SynopsisText, OptionsText, TranscriptText, OtherOptionsText,
                             WindowKeysText, StatusText}) {
        std::fputs(text, stdout);
    }
    return 0;
}

int UsageError(const std::string& why) {
    // The message can quote what the user typed, so it goes in through %s, where a percent sign in
    // it is printed as it stands.
    std::fprintf(stderr, "calvantor: %s\n%sRun %s --help for the options.\n", why.c_str(),
                 SynopsisText, Command);
    return UsageStatus;
}

int ShowVersion() {
    std::fputs(VersionText, stdout);
    return 0;
}

int AnswerWithoutWindow(int argc, const char* const* args) {
    // Every argument is looked at, so that a mistake after --help is told, not passed over.
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = args[i];
        // Only these arguments let the loop go on; each branch below returns, so reaching the end
        // means that nothing else was on the line.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            continue;
        }
        // These belong to ReadOptions alone, in both builds, so one message serves. A new option
        // of --headless needs a place here, or it is called unknown.
        if (arg == "--out" || arg == "--seed" || arg == "--graphics-status" || arg == "--record") {
            return UsageError(std::string(arg) + " is an option of --headless, which comes first");
        }
        if (arg == "--transcript" || arg == "--save-session" || arg == "--play") {
            return UsageError(WindowOptionMistake(arg));
        }
        if (arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option " + std::string(arg));
        }
        // A plain word, a lone "-" and an empty argument all end here.
        return UsageError("unexpected argument '" + std::string(arg) +
                          "': a SCRIPT needs --headless before it");
    }
    // "--version --help" prints the version and "--help --version" the help. With no arguments the
    // help is printed.
    const std::string_view first = argc > 0 ? args[0] : "";
    return first == "--version" ? ShowVersion() : ShowUsage();
}

} // namespace frontends::headless
