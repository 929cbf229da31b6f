// The keyboard buffer between the host and the program, the delays and the speaker. Every
// wait hands a changed display to the host first and ends the program when the host asks.
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/program.h"

namespace platform::console {

namespace {
void CheckExit() {
    const int code = CurrentHost().ExitRequested();
    if (code >= 0) {
        EndProgram(code);
    }
}

void Buffer(const KeyStroke& key) {
    KeyboardState& keyboard = Pc().keyboard;
    if (key.code == 0) {
        keyboard.codes[keyboard.count++] = 0;
        keyboard.codes[keyboard.count++] = key.scan;
    } else {
        keyboard.codes[keyboard.count++] = key.code;
    }
}

int TakeCode() {
    KeyboardState& keyboard = Pc().keyboard;
    const int code = keyboard.codes[0];
    for (int i = 1; i < keyboard.count; ++i) {
        keyboard.codes[i - 1] = keyboard.codes[i];
    }
    --keyboard.count;
    return code;
}
} // namespace

bool KeyPressed() {
    if (Pc().keyboard.count > 0) {
        return true;
    }
    PresentIfChanged();
    KeyStroke key;
    const bool got = CurrentHost().PollKey(key);
    CheckExit();
    if (got) {
        Buffer(key);
    }
    return got;
}

int ReadKey() {
    if (Pc().keyboard.count == 0) {
        PresentIfChanged();
        KeyStroke key;
        bool got = false;
        while (!got) {
            got = CurrentHost().WaitKey(key, -1);
            CheckExit();
        }
        Buffer(key);
    }
    return TakeCode();
}

void Delay(int delayMs) {
    PresentIfChanged();
    CurrentHost().Sleep(delayMs < 0 ? 0 : delayMs);
    CheckExit();
}

void SpeakerOn(int freqHz) { CurrentHost().ToneOn(freqHz); }
void SpeakerOff() { CurrentHost().ToneOff(); }

} // namespace platform::console
