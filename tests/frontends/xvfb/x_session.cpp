// Processes by posix_spawn with the display in their environment; the window found by its title.
#include "xvfb/x_session.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

// Starts a private X server and the window program as child processes, then drives and inspects
// the window from outside. Spawn launches both with a rebuilt environment, Run asks xdotool
// through a shell, and OpenX gives Shot and Close a short-lived Xlib connection. A display has to
// be started before a run on it, and the run's Start finds the window number that Shot, Title and
// Close use. In both classes a pid_ above 0 means a child still to be collected, so WindowRun sets
// it back to -1 once Start or Wait has reaped the program.
extern char** environ;

namespace window_testing {

namespace {
using std::chrono::milliseconds;

// Open descriptors are inherited as they are (Xvfb's display pipe is not close-on-exec).
pid_t Spawn(const std::vector<std::string>& args, const std::string& display,
            const std::string& outputPath, const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> env = extraEnv;
    const auto overridden = [&extraEnv](const char* entry) {
        for (const std::string& extra : extraEnv) {
            // The '=' belongs to the compared length, so that PATH=x overrides PATH= but not
            // PATH_EXTRA=. Each extra entry needs one: without it npos + 1 wraps to 0, and a
            // compare of zero characters matches every inherited variable.
            const std::size_t name = extra.find('=') + 1;
            if (std::strncmp(entry, extra.c_str(), name) == 0) {
                return true;
            }
        }
        return false;
    };
    // The sanitizer's count of suppressed leaks would mix with the program's own output.
    std::string leakOptions =
        std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + SDL_LEAK_SUPPRESSIONS;
    // An inherited DISPLAY or WAYLAND_DISPLAY could lead the child to the desktop the tests run
    // on, so neither is passed on. Inherited LSAN_OPTIONS are joined behind a ':' instead of
    // becoming a second entry of that name.
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "LSAN_OPTIONS=", 13) == 0) {
            leakOptions += std::string(":") + (*entry + 13);
        } else if (std::strncmp(*entry, "DISPLAY=", 8) != 0 &&
                   std::strncmp(*entry, "WAYLAND_DISPLAY=", 16) != 0 && !overridden(*entry)) {
            env.emplace_back(*entry);
        }
    }
    env.push_back(leakOptions);
    if (!display.empty()) {
        env.push_back("DISPLAY=" + display);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // Only now is env complete: a later push_back could move the strings and leave these pointers
    // dangling.
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order: the output must be open on 1 before 2 becomes a copy
    // of it. As copies they share one file position, so neither stream overwrites the other.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // Failure comes back as an error number, and pid is then unspecified, hence the reset to -1.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string Run(const std::string& display, const std::string& command) {
    // The line goes through the shell, so quotes and blanks in command are shell syntax. Callers
    // see a failure only as missing output, since errors go to /dev/null and the exit status is
    // dropped.
    const std::string line = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    pclose(pipe);
    return out;
}

// Exit status once the process has ended, -1 while it runs.
int Reap(pid_t pid) {
    int raw = 0;
    // A returned status means the pid is free for reuse, so callers must forget it. waitpid's 0
    // (still running) and -1 (no such child) both come out as -1.
    if (waitpid(pid, &raw, WNOHANG) != pid) {
        return -1;
    }
    // A death by signal is told as shells tell it: SIGSEGV, 11, gives 139.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

// Xlib's default handler ends the process; a shot of a window that went away is just missing.
int IgnoreXError(::Display*, XErrorEvent*) { return 0; }

::Display* OpenX(const std::string& name) {
    XSetErrorHandler(IgnoreXError);
    return XOpenDisplay(name.c_str());
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / name).string();
}
} // namespace

// Waiting after SIGTERM lets Xvfb shut down in order and leaves no zombie. Runs hold a reference
// to their display and must be destroyed first.
VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool VirtualDisplay::Start(int widthPx, int heightPx, std::string& reason) {
    int fds[2];
    if (pipe(fds) != 0) {
        reason = "no pipe";
        return false;
    }
    // Xvfb picks a free display number and writes it to the pipe once it accepts clients.
    const std::string screen = std::to_string(widthPx) + "x" + std::to_string(heightPx) + "x24";
    const std::string log = TempPath("calvantor-xvfb-" + std::to_string(getpid()) + ".log");
    pid_ = Spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"},
        "", log);
    // With this copy closed, Xvfb holds the last write end: if it dies, read gives 0 and the loop
    // ends at once instead of after 20 s.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        reason = "Xvfb is not installed";
        return false;
    }
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline && number.find('\n') == std::string::npos) {
        // Waits in slices of 200 ms, so that the deadline is looked at in between. The number may
        // come in pieces and is complete only with its newline: "99\n" becomes ":99".
        if (poll(&wait, 1, 200) > 0) {
            char buffer[32];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(got));
        }
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        reason = "Xvfb did not start (see " + log + ")";
        return false;
    }
    name_ = ':' + number.substr(0, number.find('\n'));
    return true;
}

WindowRun::~WindowRun() {
    if (pid_ > 0 && Reap(pid_) < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool WindowRun::Start(std::string& reason, const std::vector<std::string>& args,
                      const std::vector<std::string>& env) {
    const char* bin = std::getenv("CALVANTOR_BIN");
    if (bin == nullptr) {
        reason = "CALVANTOR_BIN is not set";
        return false;
    }
    // One file per run, so that a failing run's output is still there to read.
    static int runCount = 0;
    outputPath_ = TempPath("calvantor-window-" + std::to_string(getpid()) + "-" +
                           std::to_string(++runCount) + ".out");
    std::vector<std::string> command{bin};
    command.insert(command.end(), args.begin(), args.end());
    pid_ = Spawn(command, display_.Name(), outputPath_, env);
    if (pid_ < 0) {
        reason = std::string("cannot start ") + bin;
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        // The anchored pattern takes "Calvantor" and "Calvantor - x" but not "My Calvantor". It
        // searches the whole display, whichever process owns the window, so two runs at once on
        // one display could find each other's.
        const std::string found =
            Run(display_.Name(), "xdotool search --onlyvisible --name '^Calvantor( - .*)?$'");
        if (!found.empty()) {
            // xdotool prints one number a line; strtoul stops at the newline, so the first match
            // is taken.
            window_ = std::strtoul(found.c_str(), nullptr, 10);
            Run(display_.Name(), "xdotool windowfocus --sync " + std::to_string(window_));
            return true;
        }
        const int status = Reap(pid_);
        if (status >= 0) {
            pid_ = -1;
            reason = "the program ended with status " + std::to_string(status) +
                     " before its window showed (see " + outputPath_ + ")";
            return false;
        }
        std::this_thread::sleep_for(milliseconds(100));
    }
    // The program still runs here; pid_ stays set, and the destructor kills it.
    reason = "no window titled Calvantor within 20 s";
    return false;
}

void WindowRun::Keys(const std::string& keys) {
    // Sent to the focused window: SDL ignores events sent to a window directly.
    Run(display_.Name(), "xdotool key --delay 40 " + keys);
}

void WindowRun::Type(const std::string& text) {
    Run(display_.Name(), "xdotool type --delay 150 '" + text + "'");
}

std::optional<Picture> WindowRun::Shot() {
    ::Display* x = OpenX(display_.Name());
    if (x == nullptr) {
        return std::nullopt;
    }
    std::optional<Picture> picture;
    XWindowAttributes attributes{};
    // The size is asked anew for each shot, because XGetImage fails on a rectangle that reaches
    // outside the window.
    if (XGetWindowAttributes(x, window_, &attributes) != 0) {
        XImage* image = XGetImage(x, window_, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image != nullptr) {
            picture.emplace();
            picture->width = attributes.width;
            picture->height = attributes.height;
            picture->rgb.resize(static_cast<std::size_t>(attributes.width) * attributes.height);
            for (int y = 0; y < attributes.height; ++y) {
                for (int x0 = 0; x0 < attributes.width; ++x0) {
                    const unsigned long pixel = XGetPixel(image, x0, y);
                    // A 24-bit TrueColor visual, as Xvfb's "x24" screen has: 0xRRGGBB.
                    picture->rgb[static_cast<std::size_t>(y) * attributes.width + x0] =
                        static_cast<std::uint32_t>(pixel & 0xFFFFFF);
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(x);
    return picture;
}

std::string WindowRun::Title() {
    std::string title = Run(display_.Name(), "xdotool getwindowname " + std::to_string(window_));
    while (!title.empty() && title.back() == '\n') {
        title.pop_back();
    }
    return title;
}

void WindowRun::Close() {
    ::Display* x = OpenX(display_.Name());
    if (x == nullptr) {
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. Nothing here
    // waits for the program to react; Wait does that.
    XSendEvent(x, window_, False, NoEventMask, &event);
    XFlush(x);
    XCloseDisplay(x);
}

int WindowRun::Wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(timeoutMs);
    while (pid_ > 0) {
        const int status = Reap(pid_);
        if (status >= 0) {
            pid_ = -1;
            return status;
        }
        // Looked at after Reap, so a timeout of 0 still collects a program that has already ended.
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    return -1;
}

} // namespace window_testing
