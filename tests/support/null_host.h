// A Host that does nothing: a clock standing at 0, no keys, no sound, no exit request. For
// unit tests of the platform that only need something to attach; a test may subclass it to
// script one answer (for instance GraphicsInitStatus).
#pragma once

#include "platform/host.h"

namespace testing_support {

class NullHost : public platform::Host {
public:
    std::int64_t NowMs() override { return 0; }
    platform::TimeOfDay Clock() override { return {}; }
    void Sleep(int /*delayMs*/) override {}
    bool PollKey(platform::KeyStroke& /*key*/) override { return false; }
    bool WaitKey(platform::KeyStroke& /*key*/, int /*timeoutMs*/) override { return false; }
    int ExitRequested() override { return -1; }
    void ToneOn(int /*freqHz*/) override {}
    void ToneOff() override {}
    void Present(const platform::Display& /*display*/) override {}
};

} // namespace testing_support
