// The benchmarks' host: a virtual clock and no keys, so every delay only moves the clock and
// what a run costs is its drawing and bookkeeping.
#pragma once

#include <cstdint>

#include "platform/host.h"

class ClockHost : public platform::Host {
public:
    std::int64_t NowMs() override { return now_; }
    platform::TimeOfDay Clock() override { return {}; }
    void Sleep(int delayMs) override { now_ += delayMs; }
    bool PollKey(platform::KeyStroke& /*key*/) override {
        ++now_;
        return false;
    }
    bool WaitKey(platform::KeyStroke& /*key*/, int /*timeoutMs*/) override { return false; }
    int ExitRequested() override { return -1; }
    void ToneOn(int /*freqHz*/) override {}
    void ToneOff() override {}
    void Present(const platform::Display& /*display*/) override {}

protected:
    std::int64_t now_ = 0;
};
