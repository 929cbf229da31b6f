// giflib writes through our own output function, so that a failed write keeps the system's
// reason (disk full, no permission) for the one report of it. giflib is a desktop library: a
// build without it (the headless host for node) has a GIF file that cannot be opened.
#include "frontends/capture/gif_file.h"

#if defined(CALVANTOR_GIFLIB)
#include <gif_lib.h>

#include <cerrno>
#include <cstring>

#include "platform/display.h"
#include "platform/render.h"

namespace frontends::capture {

namespace {
// Streams an animated GIF through giflib into a FILE that the object owns. Open writes the screen,
// palette and loop extension, each PutFrame appends a control block and an image, and Close ends
// the file and gives up both handles; PutFrame needs a successful Open first. giflib hands its
// output to WriteBytes, which saves the first system error in writeErrno_, and Reason prefers that
// to giflib's own code. Without giflib, Open and PutFrame fail with a fixed reason.
constexpr int PaletteBits = 4;
constexpr int ColourResolutionBits = 8;
// The application extension that makes players loop: NETSCAPE2.0, sub-block 1, count 0 (for
// ever).
constexpr char LoopApplication[] = "NETSCAPE2.0";
constexpr GifByteType LoopForEver[] = {1, 0, 0};
} // namespace

int GifFile::WriteBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* owner = static_cast<GifFile*>(gif->UserData);
    errno = 0;
    const std::size_t written =
        std::fwrite(bytes, 1, static_cast<std::size_t>(count), owner->file_);
    // Only the first failure is stored, so later ones cannot hide the original cause. EIO stands
    // in when fwrite fell short without setting errno, because 0 in writeErrno_ means that no
    // write has failed.
    if (written != static_cast<std::size_t>(count) && owner->writeErrno_ == 0) {
        owner->writeErrno_ = errno != 0 ? errno : EIO;
    }
    return static_cast<int>(written);
}

GifFile::~GifFile() {
    std::string ignored;
    // Does nothing after an earlier Close, which leaves gif_ null. A failure here has nobody to go
    // to, so its reason is dropped.
    Close(ignored);
}

std::string GifFile::Reason(int gifError) const {
    if (writeErrno_ != 0) {
        return std::strerror(writeErrno_);
    }
    const char* text = GifErrorString(gifError);
    return text != nullptr ? text : "giflib error " + std::to_string(gifError);
}

bool GifFile::Open(const std::string& path, std::string& why) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    int error = 0;
    // giflib keeps this pointer as UserData for WriteBytes, so the object must stay at the same
    // address while the file is open.
    gif_ = EGifOpen(this, WriteBytes, &error);
    if (gif_ == nullptr) {
        why = Reason(error);
        // Close returns early while gif_ is null, so the file has to be closed here.
        std::fclose(file_);
        file_ = nullptr;
        return false;
    }
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i) {
        // The casts keep the low eight bits: an entry 0x00AA5500 gives red AA, green 55 and blue
        // 00.
        colours[i].Red = static_cast<GifByteType>(platform::Palette[i] >> 16);
        colours[i].Green = static_cast<GifByteType>(platform::Palette[i] >> 8);
        colours[i].Blue = static_cast<GifByteType>(platform::Palette[i]);
    }
    ColorMapObject palette{16, PaletteBits, false, colours};
    // Selects GIF89a, which the extensions below need. It must come before the screen descriptor,
    // as giflib writes the version along with it.
    EGifSetGifVersion(gif_, true);
    // The calls run in file order and stop at the first failure. The - 1 drops the string's
    // terminating zero, leaving the 11 bytes the application block must have.
    const bool written =
        EGifPutScreenDesc(gif_, platform::GraphWidth, platform::GraphHeight, ColourResolutionBits,
                          0, &palette) == GIF_OK &&
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
        EGifPutExtensionBlock(gif_, sizeof LoopApplication - 1, LoopApplication) == GIF_OK &&
        EGifPutExtensionBlock(gif_, sizeof LoopForEver, LoopForEver) == GIF_OK &&
        EGifPutExtensionTrailer(gif_) == GIF_OK;
    if (!written) {
        // The reason is taken before Close, which releases gif_ and leaves a why that is already
        // filled alone.
        why = Reason(gif_->Error);
        Close(why);
        return false;
    }
    return true;
}

bool GifFile::PutFrame(const std::uint8_t* picture, const PixelRect& rect, int delayCs,
                       std::string& why) {
    GraphicsControlBlock control{};
    // Leaves this frame in place, so that the next rectangle is laid over it.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delayCs;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    // The control block applies to the image that follows it, so it has to be written first.
    bool written = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
                   EGifPutImageDesc(gif_, rect.left, rect.top, rect.width, rect.height, false,
                                    nullptr) == GIF_OK;
    // rect must lie inside the picture, as nothing here clips it. With left 8 and top 2 the first
    // line starts at 2 * 640 + 8 = 1288.
    for (int y = rect.top; written && y < rect.top + rect.height; ++y) {
        // giflib masks the line in place to the palette's bits, which leaves 0..15 as they are.
        auto* line = const_cast<GifPixelType*>(picture + y * platform::GraphWidth + rect.left);
        written = EGifPutLine(gif_, line, rect.width) == GIF_OK;
    }
    if (!written) {
        why = Reason(gif_->Error);
    }
    return written;
}

bool GifFile::Close(std::string& why) {
    if (gif_ == nullptr) {
        return true;
    }
    int error = 0;
    // giflib writes the end of the GIF through WriteBytes, so file_ must still be open at this
    // point.
    bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    errno = 0;
    // stdio buffers the output, so a full disk may show up only when fclose flushes it. The file
    // is closed even when giflib failed, but then the earlier reason stands.
    if (std::fclose(file_) != 0 && closed) {
        closed = false;
        writeErrno_ = errno != 0 ? errno : EIO;
    }
    file_ = nullptr;
    if (!closed && why.empty()) {
        why = Reason(error);
    }
    return closed;
}

} // namespace frontends::capture

#else

namespace frontends::capture {

GifFile::~GifFile() = default;

bool GifFile::Open(const std::string&, std::string& why) {
    why = "this build writes no GIF files (giflib is not part of it)";
    return false;
}

bool GifFile::PutFrame(const std::uint8_t*, const PixelRect&, int, std::string& why) {
    why = "not open";
    return false;
}

bool GifFile::Close(std::string&) {
    file_ = nullptr; // nothing is ever open here
    writeErrno_ = 0;
    // Succeeds just as the giflib build does for a file that was never opened.
    return true;
}

} // namespace frontends::capture

#endif
