// Options are taken strictly: numbers are digits only (a leading minus where one may stand), and
// a list has no empty entries, so that a mistake is told rather than read as something else.
#include "frontends/headless/command_line.h"

#include <charconv>
#include <cstdio>
#include <string_view>

#include "frontends/headless/status.h"

namespace frontends::headless {

namespace {
// The build gives the version from the project's own (CMakeLists.txt).
constexpr const char* VersionText = "Calvantor " CALVANTOR_VERSION "\n";
constexpr const char* UsageText =
    "usage: calvantor                 the program in its window\n"
    "       calvantor --transcript FILE.txt\n"
    "                                 the same, writing what appears into FILE.txt\n"
    "       calvantor --headless SCRIPT [--out DIR] [--seed N] [--graphics-status S1,S2,...]\n"
    "                 [--record FILE.gif] [--transcript FILE.txt]\n"
    "                                 the program on a virtual clock with keys from SCRIPT\n"
    "                                 (- for standard input), screens written into DIR\n"
    "       calvantor --help | --version\n";

constexpr long long MaxSeed = 0xFFFFFFFFLL;
constexpr int MaxStatus = 100;

bool ParseWhole(std::string_view text, long long low, long long high, long long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() &&
           value >= low && value <= high;
}

// S1,S2,...: one or more statuses, none empty.
bool ParseStatuses(std::string_view text, std::vector<int>& statuses) {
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

std::string ReadOptions(int argc, const char* const* args, Options& options) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--out" && hasValue) {
            options.outDir = args[++i];
        } else if (arg == "--seed" && hasValue) {
            long long seed = 0;
            if (!ParseWhole(args[++i], 0, MaxSeed, seed)) {
                return "--seed needs a whole number from 0 to 4294967295";
            }
            options.seed = seed;
        } else if (arg == "--graphics-status" && hasValue) {
            if (!ParseStatuses(args[++i], options.graphicsStatuses)) {
                return "--graphics-status needs a comma-separated list of statuses from -100 to "
                       "100";
            }
        } else if ((arg == "--record" || arg == "--transcript") && hasValue) {
            std::string& path = arg == "--record" ? options.recordPath : options.transcriptPath;
            path = args[++i];
            if (path.empty()) {
                return std::string(arg) + " needs a file name";
            }
        } else if (options.scriptPath.empty() && (arg == "-" || arg.substr(0, 1) != "-")) {
            options.scriptPath = arg;
        } else {
            return "unexpected argument " + std::string(arg);
        }
    }
    if (options.scriptPath.empty() && !options.help && !options.version) {
        return "missing SCRIPT";
    }
    return {};
}

bool ReadWindowOptions(int argc, const char* const* args, std::string& transcriptPath) {
    if (argc != 2 || std::string_view(args[0]) != "--transcript" || *args[1] == '\0') {
        return false;
    }
    transcriptPath = args[1];
    return true;
}

int ShowUsage() {
    std::fputs(UsageText, stdout);
    return 0;
}

int UsageError(const std::string& why) {
    std::fprintf(stderr, "calvantor: %s\n%s", why.c_str(), UsageText);
    return UsageStatus;
}

int ShowVersion() {
    std::fputs(VersionText, stdout);
    return 0;
}

int AnswerWithoutWindow(int argc, const char* const* args) {
    const std::string_view first = argc > 0 ? args[0] : "";
    if (first == "--help" || first == "-h") {
        return ShowUsage();
    }
    if (first == "--version") {
        return ShowVersion();
    }
    if (first == "--transcript") {
        return UsageError("--transcript needs a file name, and the window takes nothing else");
    }
    if (first.substr(0, 1) == "-") {
        return UsageError("unknown option " + std::string(first));
    }
    return UsageError("unexpected argument " + std::string(first));
}

} // namespace frontends::headless
