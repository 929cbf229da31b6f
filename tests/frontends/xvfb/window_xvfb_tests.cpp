// The real window under Xvfb: keys typed with xdotool must bring it to the very pictures the
// headless host renders for the same keys; closing it and the break key end the program; F12
// and Print Screen record and save what it shows; Ctrl-Left and Ctrl-Right step through the
// session, which Shift-F12 and --save-session save, and --play plays a script in it.
// Skipped (exit status 77) only where Xvfb cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "headless/picture_files.h"
#include "platform/host.h"
#include "support/headless_run.h"
#include "xvfb/picture.h"
#include "xvfb/x_session.h"

namespace window_testing {
namespace {

VirtualDisplay* xvfb = nullptr;

constexpr int ScreenWidthPx = 1600;
constexpr int ScreenHeightPx = 1200;

// Takes shots until one shows the picture exactly: the cursor blinks, and the window shows
// a new frame a moment after the key that made it.
void ExpectWindowShows(WindowRun& run, const std::string& outDir, const std::string& name) {
    const std::optional<Picture> expected = ReadPng(outDir + "/" + name + ".png");
    ASSERT_TRUE(expected.has_value()) << "the headless host wrote no " << name << ".png";
    std::optional<Comparison> closest;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<Picture> shot = run.Shot();
        if (shot.has_value()) {
            Comparison comparison = CompareShot(*shot, *expected);
            if (comparison.wrongPixels == 0 && comparison.wrongBorderPixels == 0) {
                return;
            }
            if (!closest || comparison.wrongPixels < closest->wrongPixels) {
                closest = std::move(comparison);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(90));
    }
    ASSERT_TRUE(closest.has_value()) << "no shot of the window could be taken";
    WritePng(closest->seen, outDir + "/" + name + "-window.png");
    WritePng(closest->difference, outDir + "/" + name + "-difference.png");
    ADD_FAILURE() << name << ": the window differs from the headless picture in "
                  << closest->wrongPixels << " pixels and " << closest->wrongBorderPixels
                  << " border pixels at scale " << closest->scale << "; see " << outDir << "/"
                  << name << "-window.png and -difference.png";
}

struct Step {
    const char* name;
    const char* windowKeys; // xdotool key names
    const char* scriptKeys; // the same keys in the headless key script
};

// The menu wraps: from the third item, three steps up pass the top and land on "Exit". The
// fullscreen keys stay with the window: had Alt-Enter reached the program, it would have ended.
constexpr Step MenuSteps[] = {
    {"menu", "", ""},
    {"down_two", "Down Down", "<Down> <Down>"},
    {"wrapped", "Up Up Up", "<Up> <Up> <Up>"},
    {"after_fullscreen_keys", "F11 F11 alt+Return alt+Return", ""},
};

TEST(WindowUnderXvfb, ShowsWhatTheHeadlessHostRendersForTheSameKeys) {
    std::string script;
    for (const Step& step : MenuSteps) {
        script += std::string(step.scriptKeys) + " screen " + step.name + "\n";
    }
    script += "<Enter>\n";
    const testing_support::HeadlessRun reference = testing_support::RunHeadless(script);
    ASSERT_EQ(reference.status, 0) << reference.stderrText;

    WindowRun run(*xvfb);
    std::string reason;
    ASSERT_TRUE(run.Start(reason)) << reason;
    const std::optional<Picture> first = run.Shot();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->width, 1280) << "the window starts at twice 640 x 480 where there is room";
    EXPECT_EQ(first->height, 960);

    for (const Step& step : MenuSteps) {
        SCOPED_TRACE(step.name);
        if (*step.windowKeys != '\0') {
            run.Keys(step.windowKeys);
        }
        ExpectWindowShows(run, reference.outDir, step.name);
    }
    run.Keys("Return");
    EXPECT_EQ(run.Wait(10000), 0) << "Enter on Exit ends the program with 0; output in "
                                  << run.OutputPath();
}

// Printable characters come through text input, shifted ones included; the first topic's form
// takes them into its first field (each flashes as a block first: the picture is taken after).
// The break key then ends the program from inside the field.
TEST(WindowUnderXvfb, TypedCharactersReachTheProgramAsTheHeadlessHostTypesThem) {
    const testing_support::HeadlessRun reference = testing_support::RunHeadless(
        "screen menu_before_typing <Enter> screen form <Space> \"x^2-2\" wait 500 screen typed "
        "<Ctrl-Break>\n");
    ASSERT_EQ(reference.status, platform::BreakExitCode) << reference.stderrText;

    WindowRun run(*xvfb);
    std::string reason;
    ASSERT_TRUE(run.Start(reason)) << reason;
    ExpectWindowShows(run, reference.outDir, "menu_before_typing");
    run.Keys("Return");
    ExpectWindowShows(run, reference.outDir, "form");
    run.Type(" x^2-2");
    ExpectWindowShows(run, reference.outDir, "typed");
    run.Keys("ctrl+c");
    EXPECT_EQ(run.Wait(10000), platform::BreakExitCode) << "output in " << run.OutputPath();
}

// The window's title once it holds text, or what it held when the time was up.
std::string TitleWith(WindowRun& run, const std::string& text) {
    std::string title;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < deadline) {
        title = run.Title();
        if (title.find(text) != std::string::npos) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return title;
}

// The one file of the folder whose name ends so.
std::string FileEnding(const std::string& dir, const std::string& ending) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().string();
        if (name.size() >= ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            found.push_back(name);
        }
    }
    EXPECT_EQ(found.size(), 1u) << "files ending " << ending << " in " << dir;
    return found.empty() ? "" : found.front();
}

// F12 records what the window shows, Print Screen saves it, both into the pictures folder and
// each telling so in the title; neither key reaches the program, and --transcript logs it all.
TEST(WindowUnderXvfb, RecordsAndSavesPicturesIntoThePicturesFolder) {
    const testing_support::HeadlessRun reference =
        testing_support::RunHeadless("screen menu <Down> screen second\n");
    ASSERT_EQ(reference.status, 0) << reference.stderrText;
    const std::string dir = reference.outDir + "/pictures";
    std::filesystem::create_directories(dir);

    WindowRun run(*xvfb);
    std::string reason;
    ASSERT_TRUE(
        run.Start(reason, {"--transcript", dir + "/window.txt"}, {"XDG_PICTURES_DIR=" + dir}))
        << reason;
    ExpectWindowShows(run, reference.outDir, "menu");
    run.Keys("F12");
    EXPECT_NE(TitleWith(run, "recording into " + dir).find("(F12 stops)"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.Keys("Down");
    ExpectWindowShows(run, reference.outDir, "second");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.Keys("F12");
    EXPECT_NE(TitleWith(run, "recording saved in " + dir).find(".gif"), std::string::npos);
    run.Keys("Print");
    EXPECT_NE(TitleWith(run, "picture saved in " + dir).find(".png"), std::string::npos);
    ExpectWindowShows(run, reference.outDir, "second"); // the keys changed nothing
    EXPECT_EQ(TitleWith(run, "no notice"), "Calvantor") << "the title comes back";
    run.Close();
    EXPECT_EQ(run.Wait(10000), 0);

    const std::optional<Picture> picture = ReadPng(FileEnding(dir, ".png"));
    const std::optional<Picture> second = ReadPng(reference.outDir + "/second.png");
    ASSERT_TRUE(picture.has_value() && second.has_value());
    EXPECT_TRUE(picture->rgb == second->rgb) << "Print Screen saves the screen as it is";

    std::string why;
    const std::optional<picture_files::Gif> gif =
        picture_files::ReadGif(FileEnding(dir, ".gif"), why);
    ASSERT_TRUE(gif.has_value()) << why;
    ASSERT_EQ(gif->frames.size(), 2u) << "the menu, then its second item";
    picture_files::GifPlayer player(*gif);
    std::vector<std::vector<std::uint32_t>> shown;
    while (player.Next()) {
        shown.push_back(player.Picture(second->height).pixels);
    }
    EXPECT_TRUE(shown[0] == ReadPng(reference.outDir + "/menu.png")->rgb);
    EXPECT_TRUE(shown[1] == second->rgb);
    EXPECT_GE(gif->frames[0].delayCs, 20);

    std::ifstream file(dir + "/window.txt");
    std::stringstream transcript;
    transcript << file.rdbuf();
    EXPECT_EQ(transcript.str().rfind("# calvantor transcript 1\n", 0), 0u);
    EXPECT_NE(transcript.str().find(" row 11 \"                            Numerical Integration\" "
                                    "highlight \"Numerical Integration\"\n"),
              std::string::npos)
        << transcript.str();
}

// A pictures folder that cannot be made (a file stands in its way) sends the picture to the
// folder user-dirs.dirs names, made as it is missing, and the title and standard error say why.
TEST(WindowUnderXvfb, APicturesFolderThatCannotBeMadeIsToldWithWhereThePictureWent) {
    const testing_support::HeadlessRun reference = testing_support::RunHeadless("screen menu\n");
    ASSERT_EQ(reference.status, 0) << reference.stderrText;
    const std::string home = reference.outDir + "/home";
    std::filesystem::create_directories(home + "/.config");
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(reference.outDir + "/a-file") << "in the way";
    const std::string blocked = reference.outDir + "/a-file/pictures";

    WindowRun run(*xvfb);
    std::string reason;
    ASSERT_TRUE(
        run.Start(reason, {}, {"XDG_PICTURES_DIR=" + blocked, "HOME=" + home, "XDG_CONFIG_HOME="}))
        << reason;
    ExpectWindowShows(run, reference.outDir, "menu");
    run.Keys("Print");
    const std::string why = "the pictures folder " + blocked + " cannot be made (" +
                            std::make_error_code(std::errc::not_a_directory).message() + ")";
    const std::string title = TitleWith(run, "picture saved in " + home + "/Bilder/");
    EXPECT_NE(title.find(".png: " + why), std::string::npos) << title;
    run.Close();
    EXPECT_EQ(run.Wait(10000), 0);

    const std::string picture = FileEnding(home + "/Bilder", ".png");
    ASSERT_TRUE(ReadPng(picture).has_value());
    std::ifstream file(run.OutputPath());
    std::stringstream output;
    output << file.rdbuf();
    EXPECT_EQ(output.str(), "calvantor: picture saved in " + picture + ": " + why + "\n");
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Ctrl-Left shows the step before, Ctrl-Right the next again, and a key goes on from the step
// shown; Shift-F12 saves the session so far beside the pictures, and --save-session the whole of
// it at the end, which the headless host replays, and the window plays, to the picture the
// window showed last.
TEST(WindowUnderXvfb, StepsThroughTheSessionAndSavesIt) {
    const testing_support::HeadlessRun reference = testing_support::RunHeadless(
        "screen first <Down> screen second <Down> screen third back <Up> <Up> screen wrapped\n");
    ASSERT_EQ(reference.status, 0) << reference.stderrText;
    const std::string dir = reference.outDir + "/pictures";
    std::filesystem::create_directories(dir);
    const std::string wholePath = reference.outDir + "/whole.keys";

    WindowRun run(*xvfb);
    std::string reason;
    ASSERT_TRUE(run.Start(reason, {"--save-session", wholePath}, {"XDG_PICTURES_DIR=" + dir}))
        << reason;
    ExpectWindowShows(run, reference.outDir, "first");
    run.Keys("Down Down");
    ExpectWindowShows(run, reference.outDir, "third");
    run.Keys("ctrl+Left");
    ExpectWindowShows(run, reference.outDir, "second");
    EXPECT_NE(TitleWith(run, "step 2 of 3").find("Ctrl-Right forward"), std::string::npos);
    run.Keys("ctrl+Left");
    ExpectWindowShows(run, reference.outDir, "first");
    run.Keys("ctrl+Right");
    ExpectWindowShows(run, reference.outDir, "second");
    run.Keys("shift+F12");
    EXPECT_NE(TitleWith(run, "session saved in " + dir).find(".keys"), std::string::npos);
    run.Keys("Up Up"); // from the second item: the first, then Exit
    ExpectWindowShows(run, reference.outDir, "wrapped");
    run.Close();
    EXPECT_EQ(run.Wait(10000), 0) << "output in " << run.OutputPath();

    const std::string soFar = ReadText(FileEnding(dir, ".keys"));
    EXPECT_EQ(soFar.rfind("# calvantor session", 0), 0u);
    EXPECT_EQ(std::count(soFar.begin(), soFar.end(), '\n'), 4) << "a comment, the start, two keys";
    WindowRun played(*xvfb);
    ASSERT_TRUE(played.Start(reason, {"--play", wholePath})) << reason;
    ExpectWindowShows(played, reference.outDir, "wrapped");
    EXPECT_NE(TitleWith(played, "playback has ended").find("keys are yours"), std::string::npos);
    played.Close();
    EXPECT_EQ(played.Wait(10000), 0);

    const std::string whole = ReadText(wholePath);
    const std::optional<Picture> wrapped = ReadPng(reference.outDir + "/wrapped.png");
    const testing_support::HeadlessRun replay = testing_support::RunHeadless(whole);
    EXPECT_EQ(replay.status, 0) << whole;
    const std::optional<Picture> replayed = ReadPng(replay.outDir + "/final.png");
    ASSERT_TRUE(replayed.has_value() && wrapped.has_value());
    EXPECT_TRUE(replayed->rgb == wrapped->rgb) << whole;
}

// --play plays a script at its pace and hands over where it ends; Pause holds it, and a key of
// the user's takes over from where it is. A script with a mistake is refused without a window.
TEST(WindowUnderXvfb, PlaysAScriptAndHandsOverToTheUser) {
    const testing_support::HeadlessRun reference = testing_support::RunHeadless(
        "screen first <Down> screen one <Down> screen two <Down> screen three <Up> screen back\n");
    ASSERT_EQ(reference.status, 0) << reference.stderrText;
    const std::string dir = reference.outDir;
    std::ofstream(dir + "/all.keys") << "<Down> <Down> <Down>\n";
    std::ofstream(dir + "/slow.keys") << "<Down> wait 1500 <Down> wait 60000 <Down>\n";
    std::ofstream(dir + "/bad.keys") << "<Down>\n<Sideways>\n";

    {
        WindowRun run(*xvfb);
        std::string reason;
        ASSERT_TRUE(run.Start(reason, {"--play", dir + "/all.keys"})) << reason;
        ExpectWindowShows(run, dir, "three");
        EXPECT_NE(TitleWith(run, "playback has ended").find("keys are yours"), std::string::npos);
        run.Keys("Up");
        ExpectWindowShows(run, dir, "back");
        run.Close();
        EXPECT_EQ(run.Wait(10000), 0);
    }
    {
        WindowRun run(*xvfb);
        std::string reason;
        ASSERT_TRUE(run.Start(reason, {"--play", dir + "/slow.keys"})) << reason;
        ExpectWindowShows(run, dir, "one");
        run.Keys("Pause");
        EXPECT_NE(TitleWith(run, "paused").find("Pause goes on"), std::string::npos);
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        ExpectWindowShows(run, dir, "one"); // the second key would have come by now
        run.Keys("Pause");
        ExpectWindowShows(run, dir, "two");
        run.Keys("Up"); // takes over: the third key of the script never comes
        ExpectWindowShows(run, dir, "one");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ExpectWindowShows(run, dir, "one");
        run.Close();
        EXPECT_EQ(run.Wait(10000), 0);
    }
    WindowRun run(*xvfb);
    std::string reason;
    EXPECT_FALSE(run.Start(reason, {"--play", dir + "/bad.keys"}));
    EXPECT_NE(reason.find("ended with status 2 before its window showed"), std::string::npos)
        << reason;
    EXPECT_EQ(ReadText(run.OutputPath()),
              "calvantor: " + dir + "/bad.keys: line 2: unknown key <Sideways>\n");
}

TEST(WindowUnderXvfb, ClosingTheWindowOrTheBreakKeyEndsTheProgram) {
    struct Case {
        const char* name;
        void (*end)(WindowRun&);
        int status;
    };
    const Case cases[] = {
        {"close button", [](WindowRun& run) { run.Close(); }, 0},
        {"Ctrl-C", [](WindowRun& run) { run.Keys("ctrl+c"); }, platform::BreakExitCode},
    };
    const testing_support::HeadlessRun reference = testing_support::RunHeadless("screen menu\n");
    ASSERT_EQ(reference.status, 0) << reference.stderrText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRun run(*xvfb);
        std::string reason;
        ASSERT_TRUE(run.Start(reason)) << reason;
        ExpectWindowShows(run, reference.outDir, "menu"); // waiting for a key at the menu
        c.end(run);
        EXPECT_EQ(run.Wait(10000), c.status) << "output in " << run.OutputPath();
    }
}

} // namespace
} // namespace window_testing

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    window_testing::VirtualDisplay display;
    std::string reason;
    if (!display.Start(window_testing::ScreenWidthPx, window_testing::ScreenHeightPx, reason)) {
        std::printf("Skipped: the window test needs Xvfb, which cannot run here: %s\n",
                    reason.c_str());
        return 77;
    }
    window_testing::xvfb = &display;
    return RUN_ALL_TESTS();
}
