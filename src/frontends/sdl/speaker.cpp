// Square wave synthesis in SDL's audio callback; the frequency crosses threads as an atomic.
#include "frontends/sdl/speaker.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace frontends::sdl::speaker {

namespace {
constexpr int WantedRate = 48000;
constexpr std::int16_t Amplitude = 4000; // about an eighth of full scale: a beep, not a blast
constexpr auto IdleClose = std::chrono::seconds(3);

using SteadyClock = std::chrono::steady_clock;

std::mutex mutex;             // guards the device fields below
SDL_AudioDeviceID device = 0; // with the audio subsystem started while open
bool openFailed = false;
int rateHz = WantedRate;
SteadyClock::time_point silentSince{};
std::atomic<int> toneHz{0};
std::int64_t phase = 0; // audio thread only: position in the period

void Fill(void*, Uint8* stream, int len) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = len / static_cast<int>(sizeof(std::int16_t));
    const int freqHz = toneHz.load(std::memory_order_relaxed);
    if (freqHz <= 0) {
        SDL_memset(stream, 0, static_cast<size_t>(len));
        phase = 0;
        return;
    }
    // Phase counts in units of 1/(rate) cycle: it advances by freqHz per sample.
    const std::int64_t period = rateHz;
    const std::int64_t step = freqHz < rateHz / 2 ? freqHz : rateHz / 2;
    for (int i = 0; i < count; ++i) {
        out[i] = phase < period / 2 ? Amplitude : static_cast<std::int16_t>(-Amplitude);
        phase += step;
        if (phase >= period) {
            phase -= period;
        }
    }
}

// Starts the audio subsystem only now: some of its drivers keep a thread polling for devices.
void OpenLocked() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openFailed = true; // no audio at all: stay silent for the whole run
        return;
    }
    // Opening a device that is not there makes some drivers print their errors; do not ask.
    if (SDL_GetNumAudioDevices(0) <= 0) {
        openFailed = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = WantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = Fill;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        openFailed = true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rateHz = have.freq;
    SDL_PauseAudioDevice(device, 0);
}

void CloseLocked() {
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
} // namespace

void Stop() {
    std::lock_guard lock(mutex);
    if (device != 0) {
        CloseLocked();
    }
}

void SetTone(int freqHz) {
    std::lock_guard lock(mutex);
    toneHz.store(freqHz > 0 ? freqHz : 0, std::memory_order_relaxed);
    if (freqHz > 0 && device == 0 && !openFailed) {
        OpenLocked();
    }
    if (freqHz <= 0) {
        silentSince = SteadyClock::now();
    }
}

int CloseWhenIdle() {
    std::lock_guard lock(mutex);
    if (device == 0 || toneHz.load(std::memory_order_relaxed) > 0) {
        return -1;
    }
    const auto left = silentSince + IdleClose - SteadyClock::now();
    if (left > SteadyClock::duration::zero()) {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1);
    }
    CloseLocked();
    return -1;
}

} // namespace frontends::sdl::speaker
