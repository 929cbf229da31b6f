// Recordings and pictures named by the local date and time, in the pictures folder.
#include "frontends/sdl/captures.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "frontends/capture/png_write.h"
#include "frontends/sdl/capture_files.h"

namespace frontends::sdl {

namespace {
// A new file in the pictures folder; why (or "") when it is in another folder than the one asked.
std::string NewFileName(const std::string& extension, std::string& why) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const PicturesPlace place = PicturesFolder(SettingsFromEnvironment());
    why = place.why;
    return CaptureName(place.folder, extension, local);
}

// The title's notice of a file made ("picture saved in " and its path, then more); where the
// file is not in the folder asked for, the title and standard error both say why.
void Tell(Captures& captures, const std::string& made, const std::string& more,
          const std::string& why) {
    captures.notice = made + more;
    if (!why.empty()) {
        captures.notice += ": " + why;
        std::fprintf(stderr, "calvantor: %s: %s\n", made.c_str(), why.c_str());
    }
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
    std::string why;
    captures.gifPath = NewFileName("gif", why);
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
    Tell(captures, "recording into " + captures.gifPath, " (F12 stops)", why);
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
    std::string folderWhy;
    const std::string path = NewFileName("png", folderWhy);
    std::string why;
    if (capture::WritePng(frame, path, why)) {
        Tell(captures, "picture saved in " + path, "", folderWhy);
    } else {
        TellFailure(captures, path + ": " + why);
    }
}

} // namespace frontends::sdl
