// Recordings and pictures named by the local date and time, in the pictures folder.
#include "frontends/sdl/captures.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "frontends/capture/png_write.h"
#include "frontends/sdl/capture_files.h"

namespace frontends::sdl {

namespace {
std::string NewFileName(const std::string& extension) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return CaptureName(PicturesFolder(SettingsFromEnvironment()), extension, local);
}

void TellFailure(Captures& captures, const std::string& what) {
    std::fprintf(stderr, "calvantor: cannot write %s\n", what.c_str());
    captures.notice = "cannot write " + what;
}
} // namespace

void ToggleRecording(Captures& captures, const platform::Display& frame, std::int64_t ms) {
    if (captures.gif) {
        EndRecording(captures, ms);
        return;
    }
    captures.gifPath = NewFileName("gif");
    captures.gif = std::make_unique<capture::GifRecording>([&captures](const std::string& what) {
        TellFailure(captures, what);
        captures.gifFailed = true;
    });
    if (!captures.gif->Open(captures.gifPath)) {
        captures.gif.reset();
        captures.gifFailed = false;
        return;
    }
    captures.gif->Start(frame, ms);
    captures.notice = "recording into " + captures.gifPath + " (F12 stops)";
}

void RecordFrame(Captures& captures, const platform::Display& frame, std::int64_t ms) {
    if (captures.gif) {
        captures.gif->Show(frame, ms);
    }
    if (captures.gifFailed) {
        captures.gif.reset(); // told already; F12 starts a new one
        captures.gifFailed = false;
    }
}

void EndRecording(Captures& captures, std::int64_t ms) {
    if (!captures.gif) {
        return;
    }
    captures.gif->Finish(ms);
    if (!captures.gifFailed) {
        captures.notice = "recording saved in " + captures.gifPath;
    }
    captures.gif.reset();
    captures.gifFailed = false;
}

void SavePicture(Captures& captures, const platform::Display& frame) {
    const std::string path = NewFileName("png");
    std::string why;
    if (capture::WritePng(frame, path, why)) {
        captures.notice = "picture saved in " + path;
    } else {
        TellFailure(captures, path + ": " + why);
    }
}

} // namespace frontends::sdl
