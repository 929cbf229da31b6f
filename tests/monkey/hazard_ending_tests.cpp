// Ending the program from every kind of wait: a field, a menu, a delay, a step pause, the
// number input and the word entry. The break key through the headless host (with every check
// of the monkey), and the break key and the window's close button through the window's own
// host, with the program on its own thread as in the window: each time the program ends at
// once with its code, the exit actions run (graphics closed, the text screen back) and
// LeakSanitizer finds no leak.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frontends/sdl/window_host.h"
#include "frontends/session/script.h"
#include "monkey/checked_run.h"
#include "platform/machine.h"
#include "shell/shell.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENDING_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENDING_LEAK_CHECK 1
#endif
#ifdef ENDING_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {
using namespace std::chrono_literals;
using Shows = std::function<bool(const platform::Display&)>;

Shows TextOnRow(std::string text, int row) {
    return [text, row](const platform::Display& display) {
        if (display.mode != platform::Mode::Text) {
            return false;
        }
        std::string cells;
        for (const platform::TextCell& cell : display.text[row - 1]) {
            cells += static_cast<char>(cell.ch);
        }
        return cells.find(text) != std::string::npos;
    };
}

// Some pixel of the graphics screen's box has the colour: a text of that colour is there.
Shows ColourIn(int colour, int left, int top, int right, int bottom) {
    return [=](const platform::Display& display) {
        if (display.mode != platform::Mode::Graphics) {
            return false;
        }
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (display.pixels[y][x] == colour) {
                    return true;
                }
            }
        }
        return false;
    };
}

struct Step {
    std::string keys; // key-script keys, typed one by one
    Shows shows;      // what the screen shows once they are taken
};

struct Wait {
    const char* name;
    std::string script;                       // the headless way there
    std::vector<Step> steps;                  // the window's way there
    std::chrono::milliseconds settle = 100ms; // from the last picture into the wait
};

const Shows MainMenu = TextOnRow("Calvantor", 3);
const Shows RootForm = TextOnRow("R O O T S", 4);
const std::string RootInput =
    "<Enter> \"X^2-4\" <Enter> \"0\" <Enter> \"5\" <Enter> \"0.001\" <Enter> ";

const Wait Waits[] = {
    {"menu", "wait 500 ", {{"", MainMenu}}},
    {"field", "<Enter> \"X^2\" wait 500 ", {{"<Enter>", RootForm}, {"\"X^2\"", RootForm}}},
    // The message beside a refused field stays a second.
    {"delay",
     "<Enter> \"X\" <Enter> \"1E40\" <Enter> wait 300 ",
     {{"<Enter>", RootForm}, {"\"X\" <Enter> \"1E40\" <Enter>", TextOnRow("Invalid Input", 14)}}},
    // Bisection's panel title in magenta; its first step pause follows two seconds on.
    {"step pause",
     RootInput + "<Alt-R> <Enter> wait 3500 ",
     {{"<Enter>", RootForm},
      {RootInput.substr(8) + "<Alt-R>", TextOnRow("Find Root Using", 25)},
      {"<Enter>", ColourIn(5, 480, 19, 551, 26)}},
     2500ms},
    // "PLEASE ENTER 16 INTEGERS FROM 1 TO 40" in light blue, then half a line typed.
    {"number input",
     "<Down> <Down> <Down> <Down> <Enter> wait 2000 \"1\" <F1> \"1 2\" wait 200 ",
     {{"<Down> <Down> <Down> <Down> <Enter>", ColourIn(11, 56, 114, 300, 121)},
      {"\"1\"", ColourIn(14, 56, 323, 300, 330)},
      {"<F1>", ColourIn(9, 32, 76, 328, 83)},
      {"\"1 2\"", ColourIn(9, 32, 76, 328, 83)}}},
    // "Please enter 16 words ..." in yellow, then part of a word typed.
    {"word entry",
     "<Up> <Up> <Enter> wait 2000 \"1\" <F1> \"ZEB\" wait 200 ",
     {{"<Up> <Up> <Enter>", ColourIn(11, 56, 114, 190, 121)},
      {"\"1\"", ColourIn(14, 56, 323, 290, 330)},
      {"<F1>", ColourIn(14, 32, 57, 300, 64)},
      {"\"ZEB\"", ColourIn(14, 32, 57, 300, 64)}}},
};

// The program on its own thread with the window's host, as the window runs it.
class WindowProgram {
public:
    WindowProgram() {
        ended_ = std::async(std::launch::async, [this] {
            platform::Attach(*machine_, host_);
            return shell::Main();
        });
    }
    ~WindowProgram() {
        host_.RequestExit(0);
        if (ended_.valid()) {
            ended_.wait();
        }
    }

    void Type(const std::string& keys) {
        const auto parsed = frontends::session::ParseScript(keys);
        for (const auto& item : parsed.items.list) {
            using Kind = frontends::session::ScriptItem::Kind;
            if (item.kind == Kind::Key) {
                host_.PushKey(item.key);
            } else if (item.kind == Kind::Text) {
                for (char c : parsed.items.Characters(item)) {
                    host_.PushKey({static_cast<std::uint8_t>(c), 0});
                }
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    // Waits until the newest picture handed over satisfies shows; false after ten seconds.
    bool WaitFor(const Shows& shows) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            host_.TakeFrame(frame_);
            if (shows(*frame_)) {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // Asks the program to end as the break key (255) or the close button (0) do; the code it
    // ended with, or -1 when it did not end within five seconds.
    int End(int code) {
        host_.RequestExit(code);
        if (ended_.wait_for(5s) != std::future_status::ready) {
            return -1;
        }
        return ended_.get();
    }

    const platform::Machine& Machine() const { return *machine_; }

private:
    frontends::sdl::WindowHost host_{{[] {}, [](int) {}}};
    std::unique_ptr<platform::Machine> machine_ = std::make_unique<platform::Machine>();
    std::unique_ptr<platform::Display> frame_ = std::make_unique<platform::Display>();
    std::future<int> ended_;
};

class EndingFrom : public testing::TestWithParam<Wait> {};

TEST_P(EndingFrom, TheBreakKeyOfTheHeadlessHost) {
    const Wait& wait = GetParam();
    const auto run = monkey::CheckedRun(wait.name, wait.script + "<Ctrl-Break> <Enter>");
    EXPECT_EQ(run.code, platform::BreakExitCode) << wait.name;
    EXPECT_TRUE(run.endedClean) << wait.name;
    EXPECT_FALSE(run.scriptDone) << wait.name << ": the key after the break is never read";
}

TEST_P(EndingFrom, TheBreakKeyAndTheCloseButtonOfTheWindow) {
    const Wait& wait = GetParam();
    for (const int code : {platform::BreakExitCode, 0}) {
        SCOPED_TRACE(std::string(wait.name) + (code == 0 ? ", closed" : ", break key"));
        {
            WindowProgram program;
            bool reached = true;
            for (const Step& step : wait.steps) {
                program.Type(step.keys);
                reached = reached && program.WaitFor(step.shows);
                ASSERT_TRUE(reached) << "after " << step.keys;
            }
            std::this_thread::sleep_for(wait.settle);
            EXPECT_EQ(program.End(code), code);
            const platform::Machine& machine = program.Machine();
            EXPECT_FALSE(machine.graph.initialised) << "graphics closed";
            EXPECT_EQ(machine.display.mode, platform::Mode::Text);
            EXPECT_TRUE(machine.exitActions.empty());
        }
#ifdef ENDING_LEAK_CHECK
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(Waits, EndingFrom, testing::ValuesIn(Waits),
                         [](const testing::TestParamInfo<Wait>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = c == ' ' ? '_' : c;
                             }
                             return name;
                         });

} // namespace
