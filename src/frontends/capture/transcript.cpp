// The transcript file: the first line, then each change's lines as TranscriptLines gives them,
// written and flushed together so that a reader following the file sees each change as it comes.
#include "frontends/capture/transcript.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace frontends::capture {

namespace {
constexpr const char* FirstLine = "# calvantor transcript 1\n";
} // namespace

Transcript::Transcript(std::function<void(const std::string&)> failed)
    : failed_(std::move(failed)) {}

Transcript::~Transcript() { Close(); }

void Transcript::Fail(int error) {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
        failed_(path_ + ": " + std::strerror(error != 0 ? error : EIO));
    }
}

bool Transcript::Open(const std::string& path) {
    path_ = path;
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        failed_(path_ + ": " + std::strerror(errno));
        return false;
    }
    Put(FirstLine);
    return file_ != nullptr;
}

void Transcript::Put(const std::string& text) {
    if (file_ == nullptr || text.empty()) {
        return;
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) {
        Fail(errno);
    }
}

void Transcript::Show(const platform::Display& display, std::int64_t ms) {
    if (file_ != nullptr) {
        Put(lines_.Show(display, ms));
    }
}

void Transcript::Close() {
    if (file_ != nullptr) {
        errno = 0;
        if (std::fclose(file_) != 0) {
            file_ = nullptr;
            failed_(path_ + ": " + std::strerror(errno != 0 ? errno : EIO));
        }
        file_ = nullptr;
    }
}

} // namespace frontends::capture
