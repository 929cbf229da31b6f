// libpng's simplified reader and giflib's whole-file reader.
#include "headless/picture_files.h"

#include <gif_lib.h>
#include <png.h>

#include <cstring>

namespace picture_files {

// Converts between image files and plain pixel vectors, and replays a GIF's frames on one canvas.
// PNG pictures pass through libpng's simplified API as packed RGB bytes, while GIF pixels stay
// palette numbers until GifPlayer::Picture looks up their colours. ReadGif copies what it needs
// out of giflib's structures before closing the file, so the Gif it returns stands alone.
// GifPlayer then needs one Next call per frame, each drawing over the canvas that Picture reads.
std::optional<Rgb> ReadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return std::nullopt;
    }
    // PNG_IMAGE_SIZE works from this format, so it must be set before the buffer is sized.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    Rgb picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i] = (std::uint32_t{bytes[3 * i]} << 16) |
                            (std::uint32_t{bytes[3 * i + 1]} << 8) | bytes[3 * i + 2];
    }
    return picture;
}

// Only the low 24 bits of a pixel are kept, so 0xFFFFFFFF is written as white. pixels must hold
// width times height entries, because libpng reads that many from the buffer.
bool WritePng(const std::string& path, const Rgb& picture) {
    std::vector<std::uint8_t> bytes(picture.pixels.size() * 3);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        bytes[3 * i] = static_cast<std::uint8_t>(picture.pixels[i] >> 16);
        bytes[3 * i + 1] = static_cast<std::uint8_t>(picture.pixels[i] >> 8);
        bytes[3 * i + 2] = static_cast<std::uint8_t>(picture.pixels[i]);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

namespace {
// The loop count of a NETSCAPE2.0 application block among the image's extension blocks.
int LoopCount(const SavedImage& image) {
    // giflib keeps the data after the name as an extension block of its own, hence the look at
    // pairs. Bytes 1 and 2 hold the count, low byte first: 0x2C, 0x01 gives 300.
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        const ExtensionBlock& data = image.ExtensionBlocks[i + 1];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && data.ByteCount == 3) {
            return data.Bytes[1] | (data.Bytes[2] << 8);
        }
    }
    return -1;
}
} // namespace

std::optional<Gif> ReadGif(const std::string& path, std::string& why) {
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    if (file == nullptr) {
        why = GifErrorString(error);
        return std::nullopt;
    }
    if (DGifSlurp(file) != GIF_OK) {
        // The reason is taken first, since closing frees file.
        why = GifErrorString(file->Error);
        DGifCloseFile(file, &error);
        return std::nullopt;
    }
    Gif gif;
    gif.width = file->SWidth;
    gif.height = file->SHeight;
    if (file->SColorMap != nullptr) {
        for (int i = 0; i < file->SColorMap->ColorCount; ++i) {
            const GifColorType& c = file->SColorMap->Colors[i];
            gif.palette.push_back((std::uint32_t{c.Red} << 16) | (std::uint32_t{c.Green} << 8) |
                                  c.Blue);
        }
    }
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        if (i == 0) {
            gif.loopCount = LoopCount(image);
        }
        GifFrame frame;
        GraphicsControlBlock control{};
        // A frame without a control block keeps delay 0 and disposal 0.
        if (DGifSavedExtensionToGCB(file, i, &control) == GIF_OK) {
            frame.delayCs = control.DelayTime;
            frame.disposal = control.DisposalMode;
        }
        frame.left = image.ImageDesc.Left;
        frame.top = image.ImageDesc.Top;
        frame.width = image.ImageDesc.Width;
        frame.height = image.ImageDesc.Height;
        frame.pixels.assign(image.RasterBits,
                            image.RasterBits +
                                static_cast<std::size_t>(frame.width) * frame.height);
        gif.frames.push_back(std::move(frame));
    }
    DGifCloseFile(file, &error);
    return gif;
}

// Holds gif by reference, so it must outlive the player. The canvas starts as palette number 0
// everywhere.
GifPlayer::GifPlayer(const Gif& gif)
    : gif_(gif), canvas_(static_cast<std::size_t>(gif.width) * gif.height, 0) {}

bool GifPlayer::Next() {
    if (next_ >= gif_.frames.size()) {
        return false;
    }
    const GifFrame& frame = gif_.frames[next_++];
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const int atX = frame.left + x;
            const int atY = frame.top + y;
            // Clips at the right and bottom edges; unchecked, column 640 of a 640 wide canvas
            // would land on the next row.
            if (atX < gif_.width && atY < gif_.height) {
                canvas_[static_cast<std::size_t>(atY) * gif_.width + atX] =
                    frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
            }
        }
    }
    return true;
}

// The canvas is stored row by row at the same width, so the top rows are its first entries: 640 by
// 400 takes the first 256000. height must not exceed the GIF's, as canvas_ is read unchecked.
Rgb GifPlayer::Picture(int height) const {
    Rgb picture;
    picture.width = gif_.width;
    picture.height = height < 0 ? gif_.height : height;
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const std::uint8_t number = canvas_[i];
        // A number outside the palette gets a value with its top byte set, which no pixel from
        // ReadPng has, so such a picture cannot equal a PNG.
        picture.pixels[i] = number < gif_.palette.size() ? gif_.palette[number] : 0xFFFFFFFF;
    }
    return picture;
}

} // namespace picture_files
