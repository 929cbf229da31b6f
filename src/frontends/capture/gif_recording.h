// A recording of the pictures a person saw, as an animated GIF: one frame per change of the
// picture (blink phases included), each shown for the recording time it stayed, only the
// changed rectangle stored. Pictures that stayed less than MinFrameCs are folded into the next,
// since players show shorter frames for far longer than they last.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frontends/capture/gif_file.h"
#include "platform/display.h"
#include "platform/render.h"

namespace frontends::capture {

constexpr int MinFrameCs = 2;
constexpr std::int64_t BlinkPhaseMs = 250; // on, then off: about 2 Hz, as the window blinks

class GifRecording {
public:
    // failed("PATH: reason") is called once, at the first failure; nothing is written after it.
    explicit GifRecording(std::function<void(const std::string&)> failed);
    ~GifRecording();

    // Creates the file; false (after failed) when it cannot.
    bool Open(const std::string& path);
    // Starts taking pictures at recording time ms (≥ every time given before) with display.
    void Start(const platform::Display& display, std::int64_t ms);
    // The picture is now display's, from recording time ms on; ignored while stopped.
    void Show(const platform::Display& display, std::int64_t ms);
    // Stops taking pictures at ms; the last one is shown until then (and left out when it came
    // less than MinFrameCs before).
    void Stop(std::int64_t ms);
    // Stops at ms and ends the file.
    void Finish(std::int64_t ms);

    bool Running() const { return running_; }
    int Frames() const { return frames_; }

private:
    struct Buffers;

    void AdvanceTo(std::int64_t gifMs);
    void EndPending(std::int64_t gifMs);
    void Fail(const std::string& why);

    std::function<void(const std::string&)> failed_;
    std::string path_;
    GifFile file_;
    std::unique_ptr<Buffers> buffers_; // made once: no frame allocates
    bool ok_ = false;                  // open, and nothing has failed
    bool running_ = false;
    bool pending_ = false;           // a picture is on screen whose frame is not yet written
    bool blinks_ = false;            // the picture on screen has two phases
    int phase_ = 0;                  // the phase on screen: 0 blinking parts shown, 1 hidden
    platform::PictureBox blinkBox_;  // where its two phases differ
    platform::PictureBox unwritten_; // where it may differ from what the GIF shows
    bool firstFrame_ = true;
    int frames_ = 0;
    std::int64_t offsetMs_ = 0;   // recording time minus GIF time, from the stops
    std::int64_t writtenCs_ = 0;  // GIF time the frames written so far take
    std::int64_t nextFlipMs_ = 0; // GIF time of the next blink phase change
};

} // namespace frontends::capture
