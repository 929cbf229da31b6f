// A virtual X display (Xvfb) and the real window program on it: keys through xdotool, shots
// of the window and the close button's message through Xlib.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "xvfb/picture.h"

namespace window_testing {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts Xvfb with a screen of the given size; false with the reason when it cannot run.
    bool Start(int widthPx, int heightPx, std::string& reason);
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_; // ":N"
};

class WindowRun {
public:
    explicit WindowRun(const VirtualDisplay& display) : display_(display) {}
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
    ~WindowRun();

    // Starts CALVANTOR_BIN with args and the extra environment entries ("NAME=value") on the
    // display and waits for its window; false with the reason.
    bool Start(std::string& reason, const std::vector<std::string>& args = {},
               const std::vector<std::string>& env = {});
    // xdotool key names separated by blanks ("Down Down Return"), typed into the focused window.
    void Keys(const std::string& keys);
    // Characters typed as a person would, arriving as text (no single quotes in text).
    void Type(const std::string& text);
    std::optional<Picture> Shot();
    std::string Title();
    // What the window manager sends when the close button is pressed.
    void Close();
    // The exit status, or -1 when the program has not ended within timeoutMs (it is then killed).
    int Wait(int timeoutMs);
    pid_t Pid() const { return pid_; }
    const std::string& OutputPath() const { return outputPath_; }

private:
    const VirtualDisplay& display_;
    pid_t pid_ = -1;
    unsigned long window_ = 0;
    std::string outputPath_;
};

} // namespace window_testing
