// The transcript: a plain-text log, written as the program runs, of what appears on the screen,
// so that a screen reader or a diff can follow every step. Each line starts with the program
// time in milliseconds; the README gives the format:
//   # calvantor transcript 1
//   T mode text|graphics
//   T row R "text" [highlight "text"]...   (a text-screen row whose text or highlights changed)
//   T + x y colour font size "text"        (a graphics text item that came into sight)
//   T - x y colour font size "text"        (one that went)
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "frontends/capture/transcript_lines.h"
#include "platform/display.h"

namespace frontends::capture {

class Transcript {
public:
    // failed("PATH: reason") is called once, at the first failure; nothing is written after it.
    explicit Transcript(std::function<void(const std::string&)> failed);
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;
    ~Transcript();

    // Creates the file and writes its first line; false (after failed) when it cannot.
    bool Open(const std::string& path);
    // The display as it is at program time ms: writes what changed since the last call.
    void Show(const platform::Display& display, std::int64_t ms);
    void Close();

private:
    void Put(const std::string& text);
    void Fail(int error);

    std::function<void(const std::string&)> failed_;
    std::string path_;
    std::FILE* file_ = nullptr;
    TranscriptLines lines_; // what the transcript has told so far
};

} // namespace frontends::capture
