// Sessions through the headless host: a step back shows the step before, forward the same
// screen again, keys after a step back run as if the undone keys had never been typed, and a
// saved session replays to the same dumps, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/session/script.h"
#include "frontends/session/session.h"
#include "support/headless_run.h"

namespace {
namespace fs = std::filesystem;
namespace session = frontends::session;
using Kind = session::ScriptItem::Kind;
using testing_support::RunHeadless;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The dump without its time line.
std::string Picture(const std::string& dump) {
    const std::size_t line = dump.find("time: ");
    return line == std::string::npos ? dump
                                     : dump.substr(0, line) + dump.substr(dump.find('\n', line));
}

long TimeOf(const std::string& dump) {
    const std::size_t line = dump.find("time: ");
    return line == std::string::npos ? -1 : std::stol(dump.substr(line + 6));
}

// A script written again with "screen key-N" after its N-th key (each typed character a key), so
// that two runs can be held to each other at every key.
std::string ScreenAfterEveryKey(const std::string& script) {
    const session::ParsedScript parsed = session::ParseScript(script);
    EXPECT_EQ(parsed.error, "");
    const session::ScriptItems& items = parsed.items;
    std::string text = "start " + session::DayTimeText(items.startHundredths) + "\n";
    if (items.seed >= 0) {
        text += "seed " + std::to_string(items.seed) + "\n";
    }
    int keys = 0;
    const auto key = [&](const std::string& written) {
        text += written + " screen key-" + std::to_string(++keys) + "\n";
    };
    for (const session::ScriptItem& item : items.list) {
        switch (item.kind) {
        case Kind::Key:
            key(session::KeyText(item.key));
            break;
        case Kind::Text:
            for (char c : items.Characters(item)) {
                key(session::KeyText({static_cast<std::uint8_t>(c), 0}));
            }
            break;
        case Kind::Break:
            key("<Ctrl-Break>");
            break;
        case Kind::Wait:
            text += "wait " + std::to_string(item.value) + "\n";
            break;
        case Kind::Screen:
            text += "screen " + std::string(items.Characters(item)) + "\n";
            break;
        case Kind::Record:
            text += item.value != 0 ? "record on\n" : "record off\n";
            break;
        case Kind::At:
            text += "at " + std::to_string(items.moments[item.value].wait) + " " +
                    std::to_string(items.moments[item.value].ms) + " ";
            break;
        case Kind::Back:
            text += "back\n";
            break;
        case Kind::Forward:
            text += "forward\n";
            break;
        }
    }
    return text;
}

// The dumps a run wrote: NAME.txt and NAME.png by NAME.
std::map<std::string, std::string> Dumps(const std::string& dir) {
    std::map<std::string, std::string> dumps;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".txt" && entry.path().stem() != "script" && entry.path().stem() != "stderr") {
            dumps[entry.path().filename().string()] = ReadFile(entry.path());
        } else if (ext == ".png") {
            dumps[entry.path().filename().string()] = ReadFile(entry.path());
        }
    }
    return dumps;
}

TEST(Session, BackShowsTheStepBeforeAndForwardTheSameScreenAgain) {
    // On the main menu each key is one step.
    const auto menu = RunHeadless(
        "screen a <Down> screen b <Down> screen c back screen d back screen e back screen f "
        "forward screen g forward screen h forward screen i");
    ASSERT_EQ(menu.status, 0) << menu.stderrText;
    EXPECT_NE(menu.Dump("a"), menu.Dump("b"));
    EXPECT_EQ(menu.Dump("d"), menu.Dump("b")) << "time included";
    EXPECT_EQ(menu.Dump("e"), menu.Dump("a"));
    EXPECT_EQ(menu.Dump("f"), menu.Dump("a")) << "there is no step before the first";
    EXPECT_EQ(menu.Dump("g"), menu.Dump("b"));
    EXPECT_EQ(menu.Dump("h"), menu.Dump("c"));
    EXPECT_EQ(menu.Dump("i"), menu.Dump("c")) << "nothing was recorded after the last step";

    // In the middle of animations of the graphics screen: each step back an earlier picture. The
    // replays pass the earlier runs without drawing them (the screen is cleared after each), and
    // draw the run of the step.
    const char* animations[] = {
        "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.0001\" <Enter> <Alt-R> <Enter> "
        "wait 7000",
        "<Down> <Down> <Down> <Down> <Enter> wait 2000 \"8\" <F2> wait 20000",
        "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.0001\" <Enter> <Alt-R> <Enter> "
        "wait 100000 <Enter> <Alt-R> <Right> <Enter> wait 3000",
        "<Down> <Down> <Down> <Down> <Enter> wait 2000 \"8\" <F2> wait 50000000 <Enter> \"6\" <F2> "
        "wait 20000",
    };
    for (const char* animation : animations) {
        SCOPED_TRACE(animation);
        const auto run = RunHeadless(std::string(animation) +
                                     " screen now back screen b1 back screen b2 forward screen f1 "
                                     "forward screen f2");
        ASSERT_EQ(run.status, 0) << run.stderrText;
        const auto png = [&run](const char* name) {
            return ReadFile(run.outDir + "/" + name + ".png");
        };
        EXPECT_TRUE(testing_support::IsGraphicsDump(run.Dump("now")));
        EXPECT_NE(png("b1"), png("now"));
        EXPECT_NE(png("b2"), png("b1"));
        EXPECT_LT(TimeOf(run.Dump("b2")), TimeOf(run.Dump("b1")));
        EXPECT_LE(TimeOf(run.Dump("b1")), TimeOf(run.Dump("now")));
        EXPECT_EQ(run.Dump("f1"), run.Dump("b1")) << "time included: the step's";
        EXPECT_EQ(png("f1"), png("b1"));
        // The screen now was taken a while after its picture came: the step has that time.
        EXPECT_EQ(Picture(run.Dump("f2")), Picture(run.Dump("now")));
        EXPECT_EQ(png("f2"), png("now"));
    }
}

// Each undone key was typed where the program waited at a menu or a field, so that the step
// before it is the one its previous key made; the session saved leaves the undone keys out. A
// character typed in a field is two steps: the block flashed where it goes, then the character.
TEST(Session, KeysAfterBackRunAsIfTheUndoneKeysWereNeverTyped) {
    struct Case {
        const char* name;
        const char* withBack;
        const char* without;
    };
    const Case cases[] = {
        {"main menu", "<Down> <Down> <Down> back back <Enter> screen s", "<Down> <Enter> screen s"},
        {"a field of the roots form, then the bisection",
         "<Enter> \"X*X-2\" <Enter> \"7\" back \"0\" <Enter> \"29\" back back back \"2\" <Enter> "
         "\"0.001\" <Enter> screen form <Alt-R> <Enter> wait 100000 screen end",
         "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.001\" <Enter> screen form "
         "<Alt-R> <Enter> wait 100000 screen end"},
        // The replay passes a method's run on the graphics screen (not drawing it: a text screen
        // is the step), and the next run draws on a screen cleared again.
        {"the method menu after a run",
         "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.0001\" <Enter> <Alt-R> "
         "<Enter> wait 100000 <Enter> screen menu <Right> <Right> back <Enter> wait 5000 screen "
         "second",
         "<Enter> \"X*X-2\" <Enter> \"0\" <Enter> \"2\" <Enter> \"0.0001\" <Enter> <Alt-R> "
         "<Enter> wait 100000 <Enter> screen menu <Right> <Enter> wait 5000 screen second"},
        {"the grid of the elimination",
         "<Down> <Down> <Down> <Enter> \"2\" <Enter> \"4\" <Enter> \"9\" back \"1\" <Enter> "
         "screen s",
         "<Down> <Down> <Down> <Enter> \"2\" <Enter> \"4\" <Enter> \"1\" <Enter> screen s"},
    };
    const fs::path saved = fs::current_path() / "test-out" / "session-undone.keys";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto without = RunHeadless(c.without);
        ASSERT_EQ(without.status, 0) << without.stderrText;
        const std::map<std::string, std::string> expected = Dumps(without.outDir);
        const auto withBack = RunHeadless(c.withBack, "--save-session '" + saved.string() + "'");
        ASSERT_EQ(withBack.status, 0) << withBack.stderrText;
        const std::map<std::string, std::string> got = Dumps(withBack.outDir);
        ASSERT_EQ(got.size(), expected.size());
        for (const auto& [name, dump] : expected) {
            EXPECT_TRUE(got.count(name) == 1 && got.at(name) == dump) << name;
        }
        // What was undone is not in the session saved: it replays to the same end.
        const auto replay = RunHeadless(ReadFile(saved));
        ASSERT_EQ(replay.status, 0) << replay.stderrText;
        EXPECT_EQ(replay.Dump("final"), expected.at("final.txt"));
    }
}

// A run with a dump after every key saves its session; the session, with a dump after each of
// its keys, makes the same dumps. Every scenario of the tests, so every topic.
TEST(Session, ASavedSessionReplaysToTheSameDumps) {
    std::vector<fs::path> scripts;
    for (const char* dir : {"/tests/scenarios", "/tests/web/scenarios"}) {
        for (const fs::directory_entry& entry :
             fs::directory_iterator(std::string(CALVANTOR_SOURCE_DIR) + dir)) {
            if (entry.path().extension() == ".keys") {
                scripts.push_back(entry.path());
            }
        }
    }
    ASSERT_GE(scripts.size(), 10u);
    const fs::path saved = fs::current_path() / "test-out" / "session-saved.keys";
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        const auto original = RunHeadless(ScreenAfterEveryKey(ReadFile(script)),
                                          "--save-session '" + saved.string() + "'");
        ASSERT_EQ(original.status, 0) << original.stderrText;
        std::map<std::string, std::string> expected = Dumps(original.outDir);
        const std::string sessionText = ReadFile(saved);
        EXPECT_EQ(sessionText.rfind("# calvantor session", 0), 0u);
        const auto replay = RunHeadless(ScreenAfterEveryKey(sessionText));
        ASSERT_EQ(replay.status, 0) << replay.stderrText;
        const std::map<std::string, std::string> got = Dumps(replay.outDir);
        // The original's own screens are not in the session; every other dump is.
        for (auto it = expected.begin(); it != expected.end();) {
            const bool own = it->first.rfind("key-", 0) != 0 && it->first.rfind("final.", 0) != 0;
            it = own ? expected.erase(it) : std::next(it);
        }
        ASSERT_GT(expected.size(), 10u);
        EXPECT_EQ(got.size(), expected.size());
        for (const auto& [name, dump] : expected) {
            EXPECT_TRUE(got.count(name) == 1 && got.at(name) == dump) << name;
        }
    }
}

} // namespace
