// The program's command line as a user meets it: each case starts the real program with its
// arguments and script and checks the exit status, what it printed and what it left in the
// folder. The README's headless section lists the statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "headless/program_run.h"

namespace {
using headless_testing::Input;
using headless_testing::Outcome;
namespace fs = std::filesystem;

// Runs the real program once per row of a table and compares what came out with what the row
// expects. The single test walks Cases(): it makes a folder for the row, writes the script, lets
// prepare put obstacles there, starts the program with {dir} and {script} filled in, then checks
// status, standard error, standard output and at last the row's own check. Rows share helpers such
// as ExpectUsageError and ToldOnceAndWentOn where a piece of text is not enough. The constants are
// the exit statuses expected besides 0.
constexpr int UsageStatus = 2;
// Expected wherever an output cannot be written: the folder, a dump, a recording, a transcript or
// a session.
constexpr int DumpFailedStatus = 3;
constexpr int EndlessStatus = 4;
// Expected of the rows whose script presses <Ctrl-Break>; a screen or a recording that is missed
// because of it leaves the status as it is.
constexpr int BreakStatus = 255;

// Rows fill the fields by position and may stop early, so a new field belongs at the end with a
// default of its own. The row "largest seed" stops after status and thereby demands an empty
// standard error. A script of "" still writes an empty file, unlike nullptr. The marks are
// replaced in args and errHas, not in script or outHas.
struct Case {
    const char* name;
    const char* script;            // written to {dir}/script.keys; nullptr: no script file
    std::vector<std::string> args; // {dir} and {script} stand for the case's folder and script
    int status;
    const char* errHas = "";    // standard error holds it ({dir} as in args); "": nothing at all
    // An empty text is found in anything, so "" leaves the standard output unchecked, whereas an
    // empty errHas demands silence.
    const char* outHas = "";    // a text the standard output holds
    Input input = Input::Empty; // standard input
    std::function<void(const std::string& dir)> prepare = {};
    // Runs last, even when one of the common checks before it failed.
    std::function<void(const std::string& dir, const Outcome&)> check = {};
};

// With dir "/tmp/a", "{script}" becomes "/tmp/a/script.keys" and "{dir}/run.gif" becomes
// "/tmp/a/run.gif".
std::string Replaced(std::string text, const std::string& dir) {
    for (const auto& [mark, value] :
         {std::pair<std::string, std::string>{"{dir}", dir}, {"{script}", dir + "/script.keys"}}) {
        // Each search starts again at the front, so the loop ends only because the value put in
        // does not hold the mark: a dir with "{dir}" in its own name would keep it going for ever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

// Counts newlines, not the pieces between them: "a\nb" gives 1, as a last line without its newline
// is left out.
int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

void ExpectFile(const std::string& path, const std::string& has) {
    // A failed ASSERT leaves this helper only; the calling check goes on with its next line.
    ASSERT_TRUE(fs::exists(path)) << path;
    EXPECT_NE(headless_testing::ReadText(path).find(has), std::string::npos) << path;
}

// A file of the run that could not be written was told once, and the run went on to its end.
void ToldOnceAndWentOn(const std::string& dir, const Outcome& outcome) {
    EXPECT_EQ(Lines(outcome.err), 1) << "reported once: " << outcome.err;
    // The final dump comes at the end of a run, so finding it shows that the failed output did not
    // stop the script.
    ExpectFile(dir + "/final.txt", "mode: text");
}

// A command line mistake: "calvantor: why", then the usage; nothing run, so no dump in dir.
void ExpectUsageError(const std::string& dir, const Outcome& outcome) {
    const std::size_t lineEnd = outcome.err.find('\n');
    // rfind with position 0 tries that position alone, which makes it a test for how the text
    // begins.
    EXPECT_EQ(outcome.err.rfind("calvantor: ", 0), 0u) << outcome.err;
    // The usage has to start right behind the first newline: with that at 30, at 31. Without a
    // newline lineEnd is npos and lineEnd + 1 wraps to 0, while find gives npos, so the check
    // fails.
    EXPECT_EQ(outcome.err.find("usage: calvantor", lineEnd), lineEnd + 1) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    // A run would leave its final dump; several of these rows pass --out {dir}, so that it would
    // land where this looks.
    EXPECT_FALSE(fs::exists(dir + "/final.txt")) << "the program ran";
}

// The program's memory with a script that ends it at once, for comparing with longer scripts.
long BaselineMemoryKb() {
    // Measured on the first call and kept, so the extra run of the program happens once at most.
    static const long baseline = [] {
        const std::string dir = headless_testing::CaseFolder("memory baseline");
        // The stream is a temporary and closes at the semicolon, so the script is complete before
        // the program starts.
        std::ofstream(dir + "/script.keys") << "<Ctrl-Break>";
        // The long script begins with the same <Ctrl-Break>, so the two runs differ in the text
        // behind it.
        return headless_testing::RunProgram({"--headless", dir + "/script.keys", "--out", dir},
                                            Input::Empty, dir)
            .maxMemoryKb;
    }();
    return baseline;
}

// One byte a character: each further byte kept per character adds about 9.5 MB to the program's
// peak.
constexpr std::size_t LongTextLength = 10'000'000;
const std::string Usage = "usage: calvantor";
// Newton-Raphson on a function whose iterates cycle for ever: the animation never waits.
const char* const EndlessNewton =
    "<Enter> \"X/(ABS(X)+1E-30)^0.6666667\" <Enter> \"-1\" <Enter> \"0.01\" <Enter> <Enter> "
    "wait 2000 <Alt-R> <Right> <Right> <Right> <Enter>";

// The table is built on the first call. A row's name also gives it its folder, so names have to
// differ. A row that needs prepare or check spells out the fields before them, with "" for no text
// and {} for no prepare.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Scripts and standard input that cannot be read are usage errors.
        {"script path is a folder",
         nullptr,
         {"--headless", "{dir}"},
         UsageStatus,
         "cannot read the script"},
        {"standard input closed",
         nullptr,
         {"--headless", "-"},
         UsageStatus,
         "cannot read the script standard input: Bad file descriptor",
         "",
         Input::Closed},
        {"empty standard input is an empty script",
         nullptr,
         {"--headless", "-", "--out", "{dir}"},
         0,
         "",
         "",
         Input::Empty,
         {},
         [](const std::string& dir, const Outcome&) { ExpectFile(dir + "/final.txt", "Ver 1.3"); }},
        // Strict numbers, lists and key names; a byte-order mark is no mistake.
        {"seed with a plus", "", {"--headless", "{script}", "--seed", "+5"}, UsageStatus, "--seed"},
        {"seed with a blank",
         "",
         {"--headless", "{script}", "--seed", " 5"},
         UsageStatus,
         "--seed"},
        {"seed too large",
         "",
         {"--headless", "{script}", "--seed", "4294967296"},
         UsageStatus,
         "--seed"},
        {"largest seed",
         "",
         {"--headless", "{script}", "--seed", "4294967295", "--out", "{dir}"},
         0},
        {"statuses with a trailing comma",
         "",
         {"--headless", "{script}", "--graphics-status", "0,"},
         UsageStatus,
         "--graphics-status"},
        {"statuses with an empty one",
         "",
         {"--headless", "{script}", "--graphics-status", "1,,2"},
         UsageStatus,
         "--graphics-status"},
        {"F1 written with a zero",
         "<F01>",
         {"--headless", "{script}"},
         UsageStatus,
         "line 1: unknown key <F01>"},
        {"byte-order mark",
         "\xEF\xBB\xBFscreen marked",
         {"--headless", "{script}", "--out", "{dir}"},
         0,
         "",
         "",
         Input::Empty,
         {},
         [](const std::string& dir, const Outcome&) {
             // The final dump would be there for any script that ran; marked.txt shows that the
             // command directly behind the mark was understood. In the literal, the s of screen
             // ends the escape \xBF because it is no hex digit; a command starting with a to f
             // would be drawn into it.
             ExpectFile(dir + "/marked.txt", "Ver 1.3");
         }},
        // Screens that would go missing are told at the end; the status stays the program's.
        {"screen after the program ended",
         "<Ctrl-Break> screen after screen after",
         {"--headless", "{script}", "--out", "{dir}"},
         BreakStatus,
         "calvantor: screen after was not taken: the program ended first\n"},
        {"screen named final",
         "screen final <Down>",
         {"--headless", "{script}", "--out", "{dir}"},
         0,
         "calvantor: screen final was overwritten by the final dump: the name final is reserved"},
        {"screen name used twice",
         "screen twice <Down> screen twice",
         {"--headless", "{script}", "--out", "{dir}"},
         0,
         "calvantor: screen twice was taken 2 times: only the last is kept"},
        // Program time that costs no real time, and memory that grows with the script only.
        {"long wait inside a form field",
         "<Enter> wait 1000000000 screen late <Ctrl-Break>",
         {"--headless", "{script}", "--out", "{dir}"},
         BreakStatus,
         "",
         "",
         Input::Empty,
         {},
         [](const std::string& dir, const Outcome&) {
             // The newline closes the number, so neither 10000000000 nor a time slightly past the
             // wait would pass.
             ExpectFile(dir + "/late.txt", "time: 1000000000\n");
             // The leading newline ties F(x) to the start of a line: the form is still on the
             // screen after the wait.
             ExpectFile(dir + "/late.txt", "\nF(x) [ ");
         }},
        {"ten million characters of text",
         nullptr,
         {"--headless", "{dir}/long.keys", "--out", "{dir}"},
         BreakStatus,
         "",
         "",
         Input::Empty,
         [](const std::string& dir) {
             // Built at run time, so it goes to a file of its own and the row's script is nullptr.
             // The text stands behind the key that ends the program, so the memory measured is
             // that of holding the script, not of typing it.
             std::ofstream(dir + "/long.keys")
                 << "<Ctrl-Break> \"" << std::string(LongTextLength, 'x') << "\"";
         },
         [](const std::string&, const Outcome& outcome) {
             // 10,000,000 / 1024 is 9765 in whole KB, which puts the limit at 5 * 9765 = 48,825 KB
             // above the baseline, about five bytes for each character.
             const long scriptKb = static_cast<long>(LongTextLength / 1024);
             EXPECT_LT(outcome.maxMemoryKb - BaselineMemoryKb(), 5 * scriptKb)
                 << "memory grows faster than the script";
         }},
        // The folder of the dumps, and dumps that cannot be written.
        {"out folder made with its parents",
         "screen made",
         {"--headless", "{script}", "--out", "{dir}/new/deeper"},
         0,
         "",
         "",
         Input::Empty,
         {},
         [](const std::string& dir, const Outcome&) {
             // Nothing in the row makes new or deeper; both the named screen and the final dump
             // have to land in the inner one.
             ExpectFile(dir + "/new/deeper/made.txt", "mode: text");
             ExpectFile(dir + "/new/deeper/final.txt", "mode: text");
         }},
        {"out folder that is a file",
         "",
         {"--headless", "{script}", "--out", "{script}"},
         DumpFailedStatus,
         "calvantor: cannot make the folder"},
        {"disk full",
         "screen full <Down>",
         {"--headless", "{script}", "--out", "{dir}"},
         DumpFailedStatus,
         "full.txt: No space left on device\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_symlink("/dev/full", dir + "/full.txt"); },
         [](const std::string&, const Outcome& outcome) {
             // Opening the link works and writing fails, since /dev/full answers writes with "No
             // space left on device". The final dump goes to an ordinary file beside it and must
             // add no line of its own.
             EXPECT_EQ(Lines(outcome.err), 1) << "reported once: " << outcome.err;
         }},
        {"folder in the way of a picture",
         "screen blocked",
         {"--headless", "{script}", "--out", "{dir}"},
         DumpFailedStatus,
         "blocked.png: Is a directory\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_directory(dir + "/blocked.png"); },
         [](const std::string&, const Outcome& outcome) { EXPECT_EQ(Lines(outcome.err), 1); }},
        {"final dump cannot be written",
         "",
         {"--headless", "{script}", "--out", "{dir}"},
         DumpFailedStatus,
         "final.txt: Is a directory\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_directory(dir + "/final.txt"); }},
        // A recording or a transcript that cannot be written is told once; the run goes on.
        {"recording into a missing folder",
         "<Down>",
         {"--headless", "{script}", "--out", "{dir}", "--record", "{dir}/none/run.gif"},
         DumpFailedStatus,
         "none/run.gif: No such file or directory\n",
         "",
         Input::Empty,
         {},
         ToldOnceAndWentOn},
        {"recording on a full disk",
         "<Down> wait 2000 <Down>",
         {"--headless", "{script}", "--out", "{dir}", "--record", "{dir}/run.gif"},
         DumpFailedStatus,
         "run.gif: No space left on device\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_symlink("/dev/full", dir + "/run.gif"); },
         ToldOnceAndWentOn},
        {"transcript on a full disk",
         "<Down> wait 2000 <Down>",
         {"--headless", "{script}", "--out", "{dir}", "--transcript", "{dir}/run.txt"},
         DumpFailedStatus,
         "run.txt: No space left on device\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_symlink("/dev/full", dir + "/run.txt"); },
         ToldOnceAndWentOn},
        {"session on a full disk",
         "<Down> wait 2000 <Down>",
         {"--headless", "{script}", "--out", "{dir}", "--save-session", "{dir}/run.keys"},
         DumpFailedStatus,
         "run.keys: No space left on device\n",
         "",
         Input::Empty,
         [](const std::string& dir) { fs::create_symlink("/dev/full", dir + "/run.keys"); },
         ToldOnceAndWentOn},
        {"session without a file name",
         "",
         {"--headless", "{script}", "--save-session"},
         UsageStatus,
         "--save-session needs a file: --save-session FILE.keys"},
        {"recording without a file name",
         "",
         {"--headless", "{script}", "--record", ""},
         UsageStatus,
         "--record needs a file: --record FILE.gif"},
        {"transcript without a file name",
         "",
         {"--headless", "{script}", "--transcript"},
         UsageStatus,
         "--transcript needs a file: --transcript FILE.txt"},
        {"record on never reached",
         "<Ctrl-Break> record on",
         {"--headless", "{script}", "--out", "{dir}", "--record", "{dir}/run.gif"},
         BreakStatus,
         "the recording {dir}/run.gif has no frames"},
        // An animation that never waits, once the script is used up.
        {"endless animation",
         EndlessNewton,
         {"--headless", "{script}", "--out", "{dir}"},
         EndlessStatus,
         "",
         "",
         Input::Empty,
         {},
         [](const std::string& dir, const Outcome&) {
             // The text stops inside the number, so 36, 360 and 36125 would all pass: only the
             // leading digits are pinned. The dump has to be there although the run ends with an
             // error status.
             ExpectFile(dir + "/final.txt", "mode: graphics\ntime: 36");
         }},
        // Command lines answered without the window.
        {"help", nullptr, {"--help"}, 0, "", "usage: calvantor"},
        {"help of the headless host", nullptr, {"--headless", "--help"}, 0, "", "usage: calvantor"},
        {"short help", nullptr, {"-h"}, 0, "", "options of --headless:\n  --out DIR"},
        {"version",
         nullptr,
         {"--version"},
         0,
         "",
         "Calvantor 1.3\nbuild ",
         Input::Empty,
         {},
         [](const std::string&, const Outcome& outcome) {
             // 6 is the length of "build ", so this takes all that follows the word, the closing
             // newline included.
             const std::string build = outcome.out.substr(outcome.out.find("build ") + 6);
             EXPECT_EQ(Lines(outcome.out), 2);
             // The newline alone would make a size of 1, so more than that means that a build is
             // named.
             EXPECT_GT(build.size(), 1u);
             EXPECT_EQ(build.find(' '), std::string::npos) << "one word: " << build;
         }},
        // Bad command lines: one line on what is wrong, the usage, and nothing run.
        {"unknown option",
         nullptr,
         {"--fullscreen"},
         UsageStatus,
         "calvantor: unknown option --fullscreen\nusage: calvantor",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"window transcript without a file",
         nullptr,
         {"--transcript"},
         UsageStatus,
         "calvantor: the window takes --transcript FILE.txt, --save-session FILE.keys and --play "
         "FILE.keys, each once",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"recording without --headless",
         nullptr,
         {"--record", "{dir}/run.gif"},
         UsageStatus,
         "calvantor: --record is an option of --headless",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"argument without --headless",
         "screen never",
         {"{script}"},
         UsageStatus,
         "calvantor: unexpected argument",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"mistake after --help",
         nullptr,
         {"--help", "--fullscreen"},
         UsageStatus,
         "unknown option --fullscreen",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"argument after --version",
         nullptr,
         {"--version", "now"},
         UsageStatus,
         "unexpected argument 'now'",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"option of the headless host without it",
         nullptr,
         {"--out", "{dir}"},
         UsageStatus,
         "--out is an option of --headless",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"--headless without a script",
         nullptr,
         {"--headless"},
         UsageStatus,
         "missing SCRIPT",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"empty script path",
         nullptr,
         {"--headless", "", "--out", "{dir}"},
         UsageStatus,
         "SCRIPT is an empty path",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"two scripts",
         "",
         {"--headless", "{script}", "{script}", "--out", "{dir}"},
         UsageStatus,
         "one SCRIPT only",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"unknown option of the headless host",
         "",
         {"--headless", "{script}", "--out", "{dir}", "--fullscreen"},
         UsageStatus,
         "calvantor: unknown option --fullscreen\n",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"--out without its folder",
         "",
         {"--headless", "{script}", "--out"},
         UsageStatus,
         "--out needs a folder",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"--out with an empty folder",
         "",
         {"--headless", "{script}", "--out", ""},
         UsageStatus,
         "--out needs a folder",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"options before --headless",
         "",
         {"--out", "{dir}", "--headless", "{script}", "--seed"},
         UsageStatus,
         "--out is an option of --headless",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"--seed at the end",
         "",
         {"--headless", "{script}", "--out", "{dir}", "--seed"},
         UsageStatus,
         "--seed needs a whole number",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
        {"--graphics-status at the end",
         "",
         {"--headless", "{script}", "--out", "{dir}", "--graphics-status"},
         UsageStatus,
         "--graphics-status needs",
         "",
         Input::Empty,
         {},
         ExpectUsageError},
    };
    return cases;
}

TEST(CommandLine, EachCaseEndsWithItsStatusAndSaysWhy) {
    // The checks in this loop are EXPECTs, so a failing row does not keep the later ones from
    // running.
    for (const Case& c : Cases()) {
        // Adds the row's name to each failure until the iteration ends, also to those in shared
        // helpers, whose line numbers do not tell the row.
        SCOPED_TRACE(c.name);
        const std::string dir = headless_testing::CaseFolder(c.name);
        if (c.script != nullptr) {
            std::ofstream(dir + "/script.keys") << c.script;
        }
        if (c.prepare) {
            c.prepare(dir);
        }
        std::vector<std::string> args;
        for (const std::string& arg : c.args) {
            args.push_back(Replaced(arg, dir));
        }
        const Outcome outcome = headless_testing::RunProgram(args, c.input, dir);
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // Looks at the first character, since comparing the const char* with "" would compare
        // addresses.
        if (*c.errHas == '\0') {
            EXPECT_EQ(outcome.err, "");
        } else {
            // The message names the real folder, so the mark is filled in first, as in "the
            // recording {dir}/run.gif has no frames".
            EXPECT_NE(outcome.err.find(Replaced(c.errHas, dir)), std::string::npos) << outcome.err;
        }
        EXPECT_NE(outcome.out.find(c.outHas), std::string::npos) << outcome.out;
        if (c.check) {
            c.check(dir, outcome);
        }
    }
}

} // namespace
