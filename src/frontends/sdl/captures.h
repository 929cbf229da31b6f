// The window's own keys for lectures: F12 starts and stops an animated GIF of what the window
// shows, Print Screen saves a PNG of it, both into the pictures folder. Each action gives the
// line the title shows for a few seconds; a file that cannot be written is told there and on
// standard error, once, and the program goes on. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "frontends/capture/gif_recording.h"
#include "platform/display.h"

namespace frontends::sdl {

struct Captures {
    std::unique_ptr<capture::GifRecording> gif; // the recording going on, if any
    std::string gifPath;
    bool gifFailed = false; // the recording going on could not be written: it is dropped
    std::string notice;     // the line for the title from the last action, "" for none
};

// Starts recording frame (on screen from recording time ms), or ends the recording going on.
void ToggleRecording(Captures& captures, const platform::Display& frame, std::int64_t ms);
// A new frame on the screen from ms, for the recording going on.
void RecordFrame(Captures& captures, const platform::Display& frame, std::int64_t ms);
// Ends the recording going on, if any (the program ended at ms).
void EndRecording(Captures& captures, std::int64_t ms);
// Saves frame as a PNG, blinking text shown.
void SavePicture(Captures& captures, const platform::Display& frame);

} // namespace frontends::sdl
