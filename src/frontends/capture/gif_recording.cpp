// The frame timeline: a picture becomes a frame once its end is known, so that the frame carries
// how long it stayed. Its rectangle is what differs from the picture the GIF shows by then. A
// new picture is drawn only over the box where display memory changed, in the phase on screen.
#include "frontends/capture/gif_recording.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/picture_source.h"
#include "platform/render.h"

namespace frontends::capture {

namespace {
constexpr int Width = platform::GraphWidth;
constexpr int Height = platform::GraphHeight;
constexpr std::size_t PictureSize = static_cast<std::size_t>(Width) * Height;
constexpr platform::PictureBox WholePicture{0, 0, Width - 1, Height - 1};

using Picture = std::array<std::uint8_t, PictureSize>;

std::int64_t Centiseconds(std::int64_t ms) { return (ms + 5) / 10; }

bool Empty(const platform::PictureBox& box) { return box.left > box.right || box.top > box.bottom; }

void Include(platform::PictureBox& box, const platform::PictureBox& more) {
    if (Empty(more)) {
        return;
    }
    if (Empty(box)) {
        box = more;
        return;
    }
    box.left = std::min(box.left, more.left);
    box.top = std::min(box.top, more.top);
    box.right = std::max(box.right, more.right);
    box.bottom = std::max(box.bottom, more.bottom);
}

// The rectangle where a and b differ, looked for inside box (they are equal outside it); false
// when they are equal.
bool Difference(const std::uint8_t* a, const std::uint8_t* b, const platform::PictureBox& box,
                PixelRect& rect) {
    int top = -1;
    int bottom = -1;
    int left = Width;
    int right = 0;
    const auto width = static_cast<std::size_t>(box.right - box.left + 1);
    for (int y = box.top; y <= box.bottom && !Empty(box); ++y) {
        const std::uint8_t* rowA = a + y * Width;
        const std::uint8_t* rowB = b + y * Width;
        if (std::memcmp(rowA + box.left, rowB + box.left, width) == 0) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        int from = box.left;
        while (rowA[from] == rowB[from]) {
            ++from;
        }
        int to = box.right + 1;
        while (rowA[to - 1] == rowB[to - 1]) {
            --to;
        }
        left = from < left ? from : left;
        right = to > right ? to : right;
    }
    if (top < 0) {
        return false;
    }
    rect = {left, top, right - left, bottom - top + 1};
    return true;
}

bool SameIn(const std::uint8_t* a, const std::uint8_t* b, const platform::PictureBox& box) {
    const auto width = static_cast<std::size_t>(box.right - box.left + 1);
    for (int y = box.top; y <= box.bottom; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * Width + box.left;
        if (std::memcmp(a + at, b + at, width) != 0) {
            return false;
        }
    }
    return true;
}

void CopyIn(std::uint8_t* to, const std::uint8_t* from, const platform::PictureBox& box) {
    const auto width = static_cast<std::size_t>(box.right - box.left + 1);
    for (int y = box.top; y <= box.bottom; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * Width + box.left;
        std::memcpy(to + at, from + at, width);
    }
}
} // namespace

struct GifRecording::Buffers {
    platform::Display source; // what the picture on screen is made of (ChangedBox's kept)
    Picture picture;          // the picture on screen, in its phase
    Picture next;             // a new picture, drawn where it differs from the one on screen
    Picture shown;            // what the GIF shows after the frames written so far
};

GifRecording::GifRecording(std::function<void(const std::string&)> failed)
    : failed_(std::move(failed)), buffers_(std::make_unique<Buffers>()) {}

GifRecording::~GifRecording() = default;

void GifRecording::Fail(const std::string& why) {
    if (ok_) {
        ok_ = false;
        running_ = false;
        std::string ignored;
        file_.Close(ignored);
        failed_(path_ + ": " + why);
    }
}

bool GifRecording::Open(const std::string& path) {
    path_ = path;
    std::string why;
    ok_ = true;
    if (!file_.Open(path, why)) {
        Fail(why);
    }
    return ok_;
}

// Writes the frame of the picture on screen, which stays until gifMs; one that stayed less than
// MinFrameCs is dropped, its time going to the next.
void GifRecording::EndPending(std::int64_t gifMs) {
    if (!pending_ || !ok_) {
        return;
    }
    const std::int64_t delayCs = Centiseconds(gifMs) - writtenCs_;
    if (delayCs < MinFrameCs) {
        return;
    }
    const std::uint8_t* picture = buffers_->picture.data();
    PixelRect rect{0, 0, Width, Height};
    if (!firstFrame_ && !Difference(picture, buffers_->shown.data(), unwritten_, rect)) {
        rect = {0, 0, 1, 1}; // nothing new: one pixel carries the delay
    }
    const int frameCs = delayCs > MaxGifDelayCs ? MaxGifDelayCs : static_cast<int>(delayCs);
    std::string why;
    if (!file_.PutFrame(picture, rect, frameCs, why)) {
        Fail(why);
        return;
    }
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * Width + rect.left;
        std::memcpy(buffers_->shown.data() + at, picture + at, rect.width);
    }
    unwritten_ = {};
    firstFrame_ = false;
    writtenCs_ += delayCs;
    ++frames_;
}

// Plays the blink phase changes up to gifMs: the cells that blink are drawn in the other phase.
void GifRecording::AdvanceTo(std::int64_t gifMs) {
    while (pending_ && blinks_ && nextFlipMs_ <= gifMs) {
        EndPending(nextFlipMs_);
        phase_ ^= 1;
        platform::RenderColours(buffers_->source, phase_ == 0, phase_ == 0, blinkBox_,
                                buffers_->picture.data());
        Include(unwritten_, blinkBox_);
        nextFlipMs_ += BlinkPhaseMs;
    }
}

void GifRecording::Start(const platform::Display& display, std::int64_t ms) {
    if (!ok_ || running_) {
        return;
    }
    offsetMs_ = ms - writtenCs_ * 10;
    running_ = true;
    Show(display, ms);
}

// The picture on screen is the source's in phase_. Outside the changed box the new display has
// the source's cells or pixels, which look the same in the new phase: it is phase_ when the
// source blinks (AdvanceTo played the phases up to now), and they do not blink otherwise. So
// only the changed box is drawn.
void GifRecording::Show(const platform::Display& display, std::int64_t ms) {
    if (!running_) {
        return;
    }
    const std::int64_t gifMs = ms - offsetMs_;
    AdvanceTo(gifMs);
    Buffers& b = *buffers_;
    const platform::PictureBox changed =
        pending_ ? platform::ChangedBox(b.source, display) : WholePicture;
    const platform::PictureBox blinkBox = platform::BlinkBox(display);
    const bool blinks = !Empty(blinkBox);
    const int phase = blinks ? static_cast<int>((gifMs / BlinkPhaseMs) % 2) : 0;
    if (!Empty(changed)) {
        platform::RenderColours(display, phase == 0, phase == 0, changed, b.next.data());
        if (!SameIn(b.next.data(), b.picture.data(), changed)) {
            if (pending_) {
                EndPending(gifMs);
            }
            CopyIn(b.picture.data(), b.next.data(), changed);
            Include(unwritten_, changed);
        }
        platform::KeepPictureSource(b.source, display, changed);
    }
    blinks_ = blinks;
    blinkBox_ = blinkBox;
    phase_ = phase;
    pending_ = true;
    nextFlipMs_ = (gifMs / BlinkPhaseMs + 1) * BlinkPhaseMs;
}

void GifRecording::Stop(std::int64_t ms) {
    if (!running_) {
        return;
    }
    const std::int64_t gifMs = ms - offsetMs_;
    AdvanceTo(gifMs);
    EndPending(gifMs);
    pending_ = false;
    running_ = false;
}

void GifRecording::Finish(std::int64_t ms) {
    Stop(ms);
    if (ok_) {
        std::string why;
        if (!file_.Close(why)) {
            Fail(why);
        }
        ok_ = false;
    }
}

} // namespace frontends::capture
