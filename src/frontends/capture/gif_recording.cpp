// The frame timeline: a picture becomes a frame once its end is known, so that the frame carries
// how long it stayed. Its rectangle is what differs from the picture the GIF shows by then.
#include "frontends/capture/gif_recording.h"

#include <array>
#include <cstring>
#include <utility>

#include "platform/render.h"

namespace frontends::capture {

namespace {
constexpr int Width = platform::GraphWidth;
constexpr int Height = platform::GraphHeight;
constexpr std::size_t PictureSize = static_cast<std::size_t>(Width) * Height;

using Picture = std::array<std::uint8_t, PictureSize>;

// The palette number of each 0x00RRGGBB colour of the palette: its channels are each one of
// 00, 55, AA and FF, so their top two bits name the colour.
int ColourKey(std::uint32_t rgb) {
    return static_cast<int>(((rgb >> 22) & 3) << 4 | ((rgb >> 14) & 3) << 2 | ((rgb >> 6) & 3));
}

std::array<std::uint8_t, 64> PaletteNumbers() {
    std::array<std::uint8_t, 64> numbers{};
    for (int i = 0; i < 16; ++i) {
        numbers[ColourKey(platform::Palette[i])] = static_cast<std::uint8_t>(i);
    }
    return numbers;
}

std::int64_t Centiseconds(std::int64_t ms) { return (ms + 5) / 10; }

// The rectangle where a and b differ; false when they are equal.
bool Difference(const std::uint8_t* a, const std::uint8_t* b, PixelRect& rect) {
    int top = -1;
    int bottom = -1;
    int left = Width;
    int right = 0;
    for (int y = 0; y < Height; ++y) {
        const std::uint8_t* rowA = a + y * Width;
        const std::uint8_t* rowB = b + y * Width;
        if (std::memcmp(rowA, rowB, Width) == 0) {
            continue;
        }
        top = top < 0 ? y : top;
        bottom = y;
        int from = 0;
        while (rowA[from] == rowB[from]) {
            ++from;
        }
        int to = Width;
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
} // namespace

struct GifRecording::Buffers {
    std::array<std::uint32_t, PictureSize> rgb;
    // The two phases of the picture on screen (pair onScreen), and of a new one while it is
    // compared (the other pair).
    Picture pairs[2][2];
    int onScreen = 0;
    Picture shown; // what the GIF shows after the frames written so far
    std::array<std::uint8_t, 64> paletteNumbers = PaletteNumbers();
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

void GifRecording::RenderPhases(const platform::Display& display, std::uint8_t* on,
                                std::uint8_t* off) {
    const int heightPx = platform::PictureHeight(display);
    std::uint8_t* targets[2] = {on, off};
    for (int phase = 0; phase < 2; ++phase) {
        platform::Render(display, phase == 0, phase == 0, buffers_->rgb.data());
        std::uint8_t* out = targets[phase];
        const std::size_t count = static_cast<std::size_t>(Width) * heightPx;
        for (std::size_t i = 0; i < count; ++i) {
            out[i] = buffers_->paletteNumbers[ColourKey(buffers_->rgb[i])];
        }
        // The text screen's 400 rows sit at the top of the 480-row GIF, black below.
        std::memset(out + count, 0, PictureSize - count);
    }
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
    const std::uint8_t* picture = buffers_->pairs[buffers_->onScreen][phase_].data();
    PixelRect rect{0, 0, Width, Height};
    if (!firstFrame_ && !Difference(picture, buffers_->shown.data(), rect)) {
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
    firstFrame_ = false;
    writtenCs_ += delayCs;
    ++frames_;
}

// Plays the blink phase changes up to gifMs.
void GifRecording::AdvanceTo(std::int64_t gifMs) {
    while (pending_ && blinks_ && nextFlipMs_ <= gifMs) {
        EndPending(nextFlipMs_);
        phase_ ^= 1;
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

void GifRecording::Show(const platform::Display& display, std::int64_t ms) {
    if (!running_) {
        return;
    }
    const std::int64_t gifMs = ms - offsetMs_;
    AdvanceTo(gifMs);
    Buffers& b = *buffers_;
    Picture(&next)[2] = b.pairs[1 - b.onScreen];
    RenderPhases(display, next[0].data(), next[1].data());
    const bool blinks = next[0] != next[1];
    const int phase = blinks ? static_cast<int>((gifMs / BlinkPhaseMs) % 2) : 0;
    if (pending_ && next[phase] != b.pairs[b.onScreen][phase_]) {
        EndPending(gifMs);
    }
    b.onScreen = 1 - b.onScreen;
    blinks_ = blinks;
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
