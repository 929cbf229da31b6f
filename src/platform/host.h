// The seam between the virtual PC and whoever runs it: a window, the headless test host or
// the browser. The platform calls only this interface; it never includes a system header.
#pragma once

#include <cstdint>

namespace platform {

struct Display;

struct TimeOfDay {
    int hours = 12;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

// One key as the console delivers it: code 0 with a scan code for an extended key,
// otherwise the character code (scan unused).
struct KeyStroke {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Milliseconds of program time since start (monotonic).
    virtual std::int64_t NowMs() = 0;
    virtual TimeOfDay Clock() = 0;
    // Waits delayMs of program time (the headless host just advances its clock).
    virtual void Sleep(int delayMs) = 0;

    // Takes a key if one is waiting; never blocks for long.
    virtual bool PollKey(KeyStroke& key) = 0;
    // Waits for a key; timeoutMs < 0 waits without limit. False when none came in time
    // or the program is asked to end (see ExitRequested).
    virtual bool WaitKey(KeyStroke& key, int timeoutMs) = 0;

    // The exit code the program must end with now (break key, window closed), or -1.
    // Checked by the platform after every call above.
    virtual int ExitRequested() = 0;

    virtual void ToneOn(int freqHz) = 0;
    virtual void ToneOff() = 0;

    // The display memory changed since the last call; called at the program's waits
    // (delays and key reads), on the program's thread, so the host may copy it here.
    virtual void Present(const Display& display) = 0;

    // Status the next graphics initialisation reports (0 = success); lets a host simulate
    // a missing driver or display. attempt counts from 1.
    virtual int GraphicsInitStatus(int /*attempt*/) { return 0; }
    // A fixed seed for the random generator, or -1 to seed from the time of day.
    virtual std::int64_t RandomSeed() { return -1; }
};

// Exit code when the break key ends the program.
constexpr int BreakExitCode = 255;

} // namespace platform
