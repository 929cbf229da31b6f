// The animated GIF of a headless run, decoded with giflib: its frames, their delays and
// rectangles, the palette, the parts between record on and record off, and the pictures of a
// root-finding run against the screens the run wrote at the same moments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frontends/capture/gif_recording.h"
#include "frontends/capture/recording_clock.h"
#include "frontends/headless/run.h"
#include "headless/picture_files.h"
#include "platform/bios.h"
#include "platform/colours.h"
#include "platform/console.h"
#include "platform/program.h"
#include "platform/render.h"
#include "support/headless_run.h"

namespace {
namespace fs = std::filesystem;
namespace console = platform::console;
namespace colours = platform::colours;
using picture_files::Gif;
using picture_files::GifPlayer;

std::string CaseDir(const std::string& name) {
    const fs::path dir = fs::current_path() / "test-out" / ("recording-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// Runs program through the headless host with script, recording into dir/run.gif.
int RecordRun(const std::string& dir, const std::string& script, int (*program)()) {
    std::ofstream(dir + "/s.keys") << script;
    const std::string keys = dir + "/s.keys";
    const std::string gif = dir + "/run.gif";
    const char* argv[] = {"--headless", keys.c_str(), "--out",
                          dir.c_str(),  "--record",   gif.c_str()};
    return frontends::headless::Run(6, argv, program);
}

Gif ReadRecording(const std::string& path) {
    std::string why;
    std::optional<Gif> gif = picture_files::ReadGif(path, why);
    EXPECT_TRUE(gif.has_value()) << path << ": " << why;
    return gif.value_or(Gif{});
}

std::vector<int> Delays(const Gif& gif) {
    std::vector<int> delays;
    for (const auto& frame : gif.frames) {
        delays.push_back(frame.delayCs);
    }
    return delays;
}

picture_files::Rgb Png(const std::string& path) {
    std::optional<picture_files::Rgb> png = picture_files::ReadPng(path);
    EXPECT_TRUE(png.has_value()) << path;
    return png.value_or(picture_files::Rgb{});
}

// Text that appears piece by piece: a 50 ms piece, a 10 ms one too short to keep, then a
// blinking word while the program waits for a key (the script's five seconds kept as one).
int ShortRun() {
    return platform::RunProgram([] {
        platform::bios::SetCursorLines(0x20, 0);
        console::Write("one");
        console::Delay(300);
        console::Write(" two");
        console::Delay(50);
        console::Write(" three");
        console::Delay(10);
        console::SetTextColour(colours::Blink + colours::Yellow);
        console::Write(" four");
        console::ReadKey();
    });
}

TEST(Recording, FramesCarryTheTimeEachPictureStayedWithBlinkingAndTheWaitCut) {
    const std::string dir = CaseDir("short");
    ASSERT_EQ(RecordRun(dir, "wait 5000 <Enter>", &ShortRun), 0);
    const Gif gif = ReadRecording(dir + "/run.gif");
    EXPECT_EQ(gif.width, 640);
    EXPECT_EQ(gif.height, 480);
    EXPECT_EQ(gif.palette, std::vector<std::uint32_t>(platform::Palette, platform::Palette + 16));
    EXPECT_EQ(gif.loopCount, 0) << "plays in a loop";
    // "one" 300 ms, "one two" 50 ms; "three" (10 ms) folds into the next picture, which shows
    // from 350 ms with "four" in the hidden phase of the blink until 500 ms, then flips every
    // 250 ms: the key wait kept as one second (to 1360 ms) and the last picture held a second.
    EXPECT_EQ(Delays(gif), (std::vector<int>{30, 5, 15, 25, 25, 25, 25, 25, 25, 25, 11}));

    ASSERT_EQ(gif.frames.size(), 11u);
    const auto& first = gif.frames[0];
    EXPECT_EQ(first.width * first.height, 640 * 480) << "the first frame is the whole screen";
    const auto& two = gif.frames[1];
    EXPECT_GE(two.left, 4 * 8) << "only the cells of \"two\" changed";
    EXPECT_LE(two.left + two.width, 7 * 8);
    EXPECT_LE(two.top + two.height, 16);
    for (std::size_t i = 2; i < gif.frames.size(); ++i) {
        const auto& frame = gif.frames[i];
        EXPECT_LE(frame.width * frame.height, 16 * 8 * 16) << "frame " << i;
        EXPECT_EQ(frame.disposal, 1) << "frames are laid over the ones before";
    }
    // A frame of the shown phase is the picture the final dump shows.
    GifPlayer player(gif);
    for (int i = 0; i <= 3; ++i) {
        player.Next();
    }
    EXPECT_TRUE(player.Picture(platform::TextPictureHeight) == Png(dir + "/final.png"));
}

// One digit every 100 ms of program time.
int Digits() {
    return platform::RunProgram([] {
        platform::bios::SetCursorLines(0x20, 0);
        for (char digit = '0'; digit <= '9'; ++digit) {
            console::WriteChar(digit);
            console::Delay(100);
        }
        console::ReadKey();
    });
}

TEST(Recording, RecordsOnlyBetweenRecordOnAndRecordOff) {
    struct Case {
        const char* name;
        const char* script;
        std::vector<int> delays;
        const char* firstScreen; // the screen the first frame shows
    };
    const Case cases[] = {
        // On at 300 ms (0123 shown), off at 600 ms; the picture of the very moment of the stop
        // is not kept.
        {"one part",
         "wait 250 screen on record on wait 300 record off <Enter>",
         {10, 10, 10},
         "on"},
        // Off before anything but the start is recorded, then on again from 700 ms to the end:
        // the last digit from 900 ms to the key at 1100 ms, then held one second.
        {"off, then on to the end",
         "record off wait 650 screen on record on wait 450 <Enter>",
         {10, 10, 120},
         "on"},
        // On while the program waits for a key: the recording keeps a second of the wait.
        {"on during a key wait", "wait 3000 screen on record on wait 3000 <Enter>", {200}, "on"},
        {"two parts",
         "wait 250 screen on record on wait 300 record off wait 200 record on wait 100 record "
         "off <Enter>",
         {10, 10, 10, 10},
         "on"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = CaseDir("part-" + std::to_string(++number));
        ASSERT_EQ(RecordRun(dir, c.script, &Digits), 0);
        const Gif gif = ReadRecording(dir + "/run.gif");
        EXPECT_EQ(Delays(gif), c.delays);
        GifPlayer player(gif);
        ASSERT_TRUE(player.Next());
        EXPECT_TRUE(player.Picture(platform::TextPictureHeight) ==
                    Png(dir + "/" + c.firstScreen + ".png"));
    }
}

// Bisection on X^2-4 over [0, 5] at the starting speed: a step a second.
const char* const BisectionForm = "<Enter> \"X^2-4\" <Enter> \"0\" <Enter> \"5\" <Enter> <Enter> ";

TEST(Recording, ARootFindingRunShowsEachStepOfTheMethod) {
    const std::string dir = CaseDir("bisection");
    constexpr int Steps = 6;
    std::string script = std::string(BisectionForm) + "wait 1000 <Alt-R> <Enter> wait 3500 ";
    for (int step = 1; step <= Steps; ++step) {
        script += "screen step" + std::to_string(step) + " wait 1000 ";
    }
    script += "<Esc> \"y\"";
    const auto run = testing_support::RunHeadless(script, "--record '" + dir + "/run.gif'");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    const Gif gif = ReadRecording(dir + "/run.gif");
    // Each step's screen is among the pictures the GIF plays, in the order of the steps.
    GifPlayer player(gif);
    int found = 0;
    while (found < Steps && player.Next()) {
        const picture_files::Rgb step =
            Png(run.outDir + "/step" + std::to_string(found + 1) + ".png");
        found += player.Picture() == step ? 1 : 0;
    }
    EXPECT_EQ(found, Steps) << "of " << gif.frames.size() << " frames";
    const auto steps = testing_support::GraphicsItems(run.Dump("step6"));
    EXPECT_NE(std::find(steps.begin(), steps.end(),
                        testing_support::GraphicsItem{536, 190, 2, "default", 1, "6"}),
              steps.end())
        << "the sixth screen is the sixth iteration";
}

// A picture's colours as the GIF player shows them: the text screen's rows at the top, black
// below, folded into one number.
std::uint64_t PictureHash(const std::vector<std::uint32_t>& rgb) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::uint32_t pixel : rgb) {
        hash = (hash ^ pixel) * 1099511628211ull;
    }
    return hash;
}

std::vector<std::uint32_t> Rendered(const platform::Display& display, bool blinkOn) {
    std::vector<std::uint32_t> rgb(640 * 480, 0);
    platform::Render(display, blinkOn, blinkOn, rgb.data());
    return rgb;
}

// Changes to display memory, seeded: cells with and without the blink bit (ink, blanks, the
// same colour on both sides), the cursor moved, reshaped, hidden and off the screen; pixel
// rectangles and the background colour on the graphics screen; the mode now and then.
void ChangeDisplay(platform::Display& display, std::mt19937& random) {
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const int kind = pick(0, 19);
    if (kind == 0) {
        display.mode =
            display.mode == platform::Mode::Text ? platform::Mode::Graphics : platform::Mode::Text;
        return;
    }
    if (kind == 1) {
        return; // shown again as it was
    }
    if (display.mode == platform::Mode::Graphics) {
        if (kind <= 4) {
            display.backColour = pick(0, 15);
            return;
        }
        const int left = pick(0, 639);
        const int top = pick(0, 479);
        const int right = std::min(639, left + pick(0, 80));
        const int bottom = std::min(479, top + pick(0, 40));
        const auto colour = static_cast<std::uint8_t>(pick(0, 15));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                display.pixels[y][x] = colour;
            }
        }
        return;
    }
    const unsigned char chars[] = {'A', 'g', ' ', 0xDB, '_', '7'};
    for (int i = pick(0, 4); i > 0; --i) {
        const int attr = pick(0, 3) == 0 ? (pick(0, 1) << 7) | 0x44 : pick(0, 255);
        display.text[pick(0, 24)][pick(0, 79)] = {chars[pick(0, 5)],
                                                  static_cast<std::uint8_t>(attr)};
    }
    switch (pick(0, 5)) {
    case 0:
        display.cursorCol = pick(0, 80); // 80: beyond the row, not drawn
        display.cursorRow = pick(0, 24);
        break;
    case 1:
        display.cursorStart = pick(0, 1) == 0 ? pick(0, 15) : 0x20;
        display.cursorEnd = pick(0, 15);
        break;
    case 2:
        display.cursorHidden = !display.cursorHidden;
        break;
    default:
        break;
    }
}

// Every picture stays a multiple of 50 ms, so that none is folded into the next: wherever the
// GIF is played, it shows the picture on screen then, in the blink phase of that moment.
TEST(Recording, AtEveryMomentTheGifShowsThePictureOnScreenInItsBlinkPhase) {
    const std::string dir = CaseDir("timeline");
    frontends::capture::GifRecording recording([](const std::string& why) { FAIL() << why; });
    ASSERT_TRUE(recording.Open(dir + "/run.gif"));
    auto display = std::make_unique<platform::Display>();
    display->cursorRow = 3;
    std::mt19937 random(73191);
    struct Moment {
        std::int64_t ms;    // a moment inside a stretch of one picture
        std::uint64_t hash; // of the picture then
    };
    std::vector<Moment> moments;
    // The stretches from..until of the picture on screen between blink phase changes, each
    // looked at in its middle.
    const auto addMoments = [&moments, &display](std::int64_t from, std::int64_t until) {
        const std::vector<std::uint32_t> on = Rendered(*display, true);
        const std::vector<std::uint32_t> off = Rendered(*display, false);
        for (; from < until; from = (from / 250 + 1) * 250) {
            const std::int64_t to = std::min(until, (from / 250 + 1) * 250);
            const bool shown = on == off || (from / 250) % 2 == 0;
            moments.push_back({(from + to) / 2, PictureHash(shown ? on : off)});
        }
    };
    std::int64_t now = 0;
    recording.Start(*display, now);
    for (int step = 0; step < 120; ++step) {
        const std::int64_t until = now + 50 * std::uniform_int_distribution<int>(1, 7)(random);
        addMoments(now, until);
        now = until;
        ChangeDisplay(*display, random);
        recording.Show(*display, now);
    }
    addMoments(now, now + 50);
    recording.Finish(now + 50);

    const Gif gif = ReadRecording(dir + "/run.gif");
    GifPlayer player(gif);
    ASSERT_TRUE(player.Next());
    std::int64_t frameEndsMs = gif.frames[0].delayCs * 10;
    for (const Moment& moment : moments) {
        while (moment.ms >= frameEndsMs) {
            ASSERT_TRUE(player.Next()) << "the GIF ends at " << frameEndsMs << " ms";
            frameEndsMs += gif.frames[player.Frame()].delayCs * 10;
        }
        ASSERT_EQ(PictureHash(player.Picture().pixels), moment.hash)
            << "at " << moment.ms << " ms, frame " << player.Frame();
    }
    EXPECT_EQ(frameEndsMs, now + 50);
    EXPECT_FALSE(player.Next());
}

// The key-wait rule: of one wait for a key only its first second counts; anything else between
// ends the wait.
TEST(RecordingClock, KeepsTheFirstSecondOfEachKeyWait) {
    using frontends::capture::RecordingClock;
    struct Pass {
        std::int64_t programMs;
        bool waiting;
        bool endWait; // a key read or a new picture first
    };
    struct Case {
        const char* name;
        std::vector<Pass> passes;
        std::int64_t recordedMs;
    };
    const Case cases[] = {
        {"delays count whole", {{300, false, false}, {5300, false, false}}, 5300},
        {"a long wait is cut", {{200, false, false}, {9000, true, false}}, 1200},
        {"a wait in many polls",
         {{400, true, false}, {800, true, false}, {1600, true, false}},
         1000},
        {"a delay ends the wait",
         {{900, true, false}, {1000, false, false}, {1900, true, false}},
         1900},
        {"a key ends the wait", {{2000, true, false}, {4000, true, true}}, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClock clock;
        for (const Pass& pass : c.passes) {
            if (pass.endWait) {
                frontends::capture::EndKeyWait(clock);
            }
            frontends::capture::PassTime(clock, pass.programMs, pass.waiting);
        }
        EXPECT_EQ(clock.recordedMs, c.recordedMs);
        EXPECT_EQ(frontends::capture::RecordedAt(clock, clock.programMs + 5000, true) -
                      clock.recordedMs,
                  1000 - std::min<std::int64_t>(clock.waitedMs, 1000));
    }
}

} // namespace
