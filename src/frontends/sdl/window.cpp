// The window's two threads: the program runs on its own thread in a session over the WindowHost;
// the main thread sleeps in SDL's event wait and wakes only for input, a new frame, a blink flip
// or the speaker's idle close, so a program waiting for a key costs no processor time.
#include "frontends/sdl/window.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "frontends/capture/transcript.h"
#include "frontends/sdl/capture_files.h"
#include "frontends/sdl/captures.h"
#include "frontends/sdl/key_codes.h"
#include "frontends/sdl/keymap.h"
#include "frontends/sdl/screen.h"
#include "frontends/sdl/speaker.h"
#include "frontends/sdl/window_host.h"
#include "frontends/session/instances.h"
#include "frontends/session/script.h"
#include "frontends/session/script_file.h"
#include "frontends/session/session_host.h"
#include "platform/machine.h"

namespace frontends::sdl {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr auto BlinkPhase = std::chrono::milliseconds(250); // on, then off: about 2 Hz
constexpr auto FrameGap = std::chrono::milliseconds(16);    // at most about 60 frames a second
constexpr auto NoticeTime = std::chrono::seconds(4);        // a notice stays in the title so long
constexpr const char* Title = "Calvantor";
// Exit statuses of the window's own: a script to play with a mistake, a session not saved.
constexpr int ScriptErrorStatus = 2;
constexpr int SaveFailedStatus = 3;

struct Loop {
    Screen& screen;
    WindowHost& host;
    bool repaint = true; // the whole window needs painting (expose, resize)
    Uint16 keyMods = 0;  // modifiers of the last key press, for its text
    std::unique_ptr<platform::Display> frame = std::make_unique<platform::Display>(); // shown
    Captures captures{};
    bool noticeShown = false;
    SteadyClock::time_point noticeEnds{};
};

// Puts a notice of the window's own (or the host's, from the program thread) in the title.
void ShowNotice(Loop& loop, std::string notice) {
    if (notice.empty()) {
        return;
    }
    SDL_SetWindowTitle(loop.screen.window, (std::string(Title) + " - " + notice).c_str());
    loop.noticeShown = true;
    loop.noticeEnds = SteadyClock::now() + NoticeTime;
}

void Handle(Loop& loop, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        loop.host.RequestExit(0);
        SDL_HideWindow(loop.screen.window);
        break;
    case SDL_WINDOWEVENT:
        loop.repaint = true;
        break;
    case SDL_KEYDOWN: {
        loop.keyMods = event.key.keysym.mod;
        const MappedKey mapped = MapKeyDown(event.key.keysym, event.key.repeat != 0);
        if (mapped.action == KeyAction::Key) {
            loop.host.PushKey(mapped.key);
        } else if (mapped.action == KeyAction::Break) {
            loop.host.RequestExit(platform::BreakExitCode);
        } else if (mapped.action == KeyAction::Fullscreen) {
            ToggleFullscreen(loop.screen);
            loop.repaint = true;
        } else if (mapped.action == KeyAction::Record) {
            const std::int64_t ms =
                loop.captures.gif ? loop.host.RecordedNow() : loop.host.RecordingStarts();
            ToggleRecording(loop.captures, *loop.frame, ms);
        } else if (mapped.action == KeyAction::Picture) {
            SavePicture(loop.captures, *loop.frame);
        } else if (mapped.action == KeyAction::SaveSession) {
            loop.host.PushCommand(session::Command::Save);
        } else if (mapped.action == KeyAction::StepBack) {
            loop.host.PushCommand(session::Command::Back);
        } else if (mapped.action == KeyAction::StepForward) {
            loop.host.PushCommand(session::Command::Forward);
        } else if (mapped.action == KeyAction::PausePlay) {
            loop.host.TogglePause();
        }
        ShowNotice(loop, std::exchange(loop.captures.notice, {}));
        break;
    }
    case SDL_TEXTINPUT:
        if (!IgnoresText(loop.keyMods)) {
            TextToCodes(event.text.text, [&loop](int code) {
                loop.host.PushKey({static_cast<std::uint8_t>(code), 0});
            });
        }
        break;
    default:
        break;
    }
}

int MillisecondsUntil(SteadyClock::time_point when, SteadyClock::time_point now) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return left < 1 ? 1 : static_cast<int>(left);
}

int Sooner(int a, int b) {
    if (a < 0) {
        return b;
    }
    return (b < 0 || a < b) ? a : b;
}

void RunEvents(Loop& loop, const std::atomic<bool>& programEnded) {
    const auto epoch = SteadyClock::now();
    auto lastDraw = epoch - FrameGap;
    bool shownOn = true;
    while (!programEnded.load()) {
        auto now = SteadyClock::now();
        bool changed = false;
        std::int64_t frameMs = 0;
        if (now >= lastDraw + FrameGap && loop.host.TakeFrame(loop.frame, &frameMs)) {
            ShowFrame(loop.screen, *loop.frame);
            RecordFrame(loop.captures, *loop.frame, frameMs);
            changed = true;
        }
        ShowNotice(loop, std::exchange(loop.captures.notice, {}));
        ShowNotice(loop, loop.host.TakeNotice());
        if (loop.noticeShown && now >= loop.noticeEnds) {
            SDL_SetWindowTitle(loop.screen.window, Title);
            loop.noticeShown = false;
        }
        const auto phaseCount = (now - epoch) / BlinkPhase;
        const bool blinkOn = phaseCount % 2 == 0;
        if (changed || loop.repaint || (loop.screen.blinks && blinkOn != shownOn)) {
            DrawScreen(loop.screen, blinkOn, loop.repaint);
            shownOn = blinkOn;
            loop.repaint = false;
            lastDraw = SteadyClock::now();
        }

        now = SteadyClock::now();
        int timeoutMs = speaker::CloseWhenIdle();
        if (loop.screen.blinks) {
            timeoutMs =
                Sooner(timeoutMs, MillisecondsUntil(epoch + (phaseCount + 1) * BlinkPhase, now));
        }
        if (loop.host.FrameWaiting()) {
            timeoutMs = Sooner(timeoutMs, MillisecondsUntil(lastDraw + FrameGap, now));
        }
        if (loop.noticeShown) {
            timeoutMs = Sooner(timeoutMs, MillisecondsUntil(loop.noticeEnds, now));
        }
        SDL_Event event;
        int got = timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs);
        while (got != 0) {
            Handle(loop, event);
            got = SDL_PollEvent(&event);
        }
    }
}

// Drivers SDL falls back on when no display can be reached: they show nothing to a person, so
// the program would wait for keys nobody can type. They count only when chosen on purpose.
constexpr const char* InvisibleDrivers[] = {"offscreen", "dummy", "evdev"};

// Why the video driver SDL started cannot show the window; empty when it can.
std::string InvisibleDriverReason() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((chosen != nullptr && *chosen != '\0') || driver == nullptr) {
        return {};
    }
    for (const char* invisible : InvisibleDrivers) {
        if (SDL_strcasecmp(driver, invisible) == 0) {
            return std::string("no display to open the window on (SDL could start only its ") +
                   driver + " video driver, which shows nothing)";
        }
    }
    return {};
}

// libwayland writes a line of its own to standard error ("XDG_RUNTIME_DIR is invalid...") when
// the environment gives it no way to reach a compositor: no WAYLAND_SOCKET and neither
// WAYLAND_DISPLAY nor XDG_RUNTIME_DIR an absolute path. There SDL is asked for its other video
// drivers, in its own order, so that standard error keeps to the program's lines.
void LeaveOutUnreachableWayland() {
    const auto value = [](const char* name) {
        const char* text = std::getenv(name);
        return text != nullptr ? text : "";
    };
    if (*value("SDL_VIDEODRIVER") != '\0' || *value("WAYLAND_SOCKET") != '\0' ||
        *value("WAYLAND_DISPLAY") == '/' || *value("XDG_RUNTIME_DIR") == '/') {
        return;
    }
    std::string others;
    bool hasWayland = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (SDL_strcasecmp(driver, "wayland") == 0) {
            hasWayland = true;
        } else {
            if (!others.empty()) {
                others += ',';
            }
            others += driver;
        }
    }
    if (hasWayland && !others.empty()) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
    }
}

// The script to play, parsed; false after telling what is wrong with it.
bool LoadPlay(const std::string& path, session::ScriptItems& items) {
    if (const std::string why = session::LoadScriptFile(path, items); !why.empty()) {
        std::fprintf(stderr, "calvantor: %s\n", why.c_str());
        return false;
    }
    return true;
}

// Shift-F12: the session so far into the pictures folder, named by the date and time; said in
// the title. On the program thread.
void SaveIntoPictures(WindowHost& host, const std::string& text) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const PicturesPlace place = PicturesFolder(SettingsFromEnvironment());
    const std::string path = CaptureName(place.folder, "keys", local);
    if (const std::string why = session::WriteTextFile(path, text); !why.empty()) {
        std::fprintf(stderr, "calvantor: cannot write %s: %s\n", path.c_str(), why.c_str());
        host.Notify("cannot write " + path + ": " + why);
    } else if (!place.why.empty()) {
        std::fprintf(stderr, "calvantor: session saved in %s: %s\n", path.c_str(),
                     place.why.c_str());
        host.Notify("session saved in " + path + ": " + place.why);
    } else {
        host.Notify("session saved in " + path);
    }
}

// --save-session: the whole session when the program has ended; false after saying why not.
bool SaveAtEnd(const std::string& path, const std::string& text) {
    const std::string why = session::WriteTextFile(path, text);
    if (!why.empty()) {
        std::fprintf(stderr, "calvantor: cannot write %s: %s\n", path.c_str(), why.c_str());
    }
    return why.empty();
}

int ReportFailure(const std::string& reason) {
    std::printf("Graphics error:%s\nProgram terminated\n", reason.c_str());
    std::fflush(stdout);
    return 1;
}
} // namespace

int RunWindow(int (*program)(), const WindowOptions& options) {
    session::ScriptItems played;
    if (!options.playPath.empty() && !LoadPlay(options.playPath, played)) {
        return ScriptErrorStatus;
    }
    // A program waiting at its menu should not keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    LeaveOutUnreachableWayland();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        return ReportFailure(reason);
    }
    if (const std::string reason = InvisibleDriverReason(); !reason.empty()) {
        SDL_Quit();
        return ReportFailure(reason);
    }
    Screen screen;
    std::string reason;
    if (!OpenScreen(screen, reason)) {
        SDL_Quit();
        return ReportFailure(reason);
    }
    DrawScreen(screen, true, true);

    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    const auto wakeMain = [wakeEvent] {
        SDL_Event event{};
        event.type = wakeEvent;
        SDL_PushEvent(&event);
    };
    // A tone going off wakes the loop so that it can close the idle audio device later.
    WindowHost host({wakeMain, [wakeMain](int freqHz) {
                         speaker::SetTone(freqHz);
                         if (freqHz == 0) {
                             wakeMain();
                         }
                     }});

    // A transcript that cannot be written is told once, on standard error and in the title.
    capture::Transcript transcript([&host](const std::string& what) {
        std::fprintf(stderr, "calvantor: cannot write %s\n", what.c_str());
        host.Notify("cannot write " + what);
    });
    if (!options.transcriptPath.empty() && transcript.Open(options.transcriptPath)) {
        host.SetTranscript(&transcript);
    }
    if (!options.playPath.empty()) {
        host.Play(std::move(played));
        host.Notify("playing " + options.playPath + " (Pause pauses, any key takes over)");
    }
    session::SessionOptions sessionOptions;
    sessionOptions.save = [&host](const std::string& text) { SaveIntoPictures(host, text); };
    sessionOptions.held = [&host](std::size_t step, std::size_t steps) {
        host.Notify("step " + std::to_string(step) + " of " + std::to_string(steps) +
                    " (Ctrl-Left back, Ctrl-Right forward, any key goes on from here)");
    };
    session::SessionHost sessionHost(host, std::move(sessionOptions));

    std::atomic<bool> programEnded{false};
    int exitCode = 0;
    std::thread programThread([&] {
        auto machine = std::make_unique<platform::Machine>();
        exitCode = session::RunInstances(*machine, sessionHost, program);
        programEnded.store(true);
        wakeMain();
    });

    Loop loop{screen, host};
    RunEvents(loop, programEnded);
    programThread.join();
    EndRecording(loop.captures, host.RecordedNow());
    transcript.Close();

    speaker::Stop();
    CloseScreen(screen);
    SDL_Quit();
    if (!options.sessionPath.empty() && !SaveAtEnd(options.sessionPath, sessionHost.Text())) {
        return SaveFailedStatus;
    }
    return exitCode;
}

} // namespace frontends::sdl
