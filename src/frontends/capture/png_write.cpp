// The desktop's PNG writer: the rendered picture through libpng.
#include "frontends/capture/png_write.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace frontends::capture {

// Writes the pixels as an 8-bit RGB PNG, turning one row at a time into bytes for libpng. libpng
// reports an error by calling the first lambda, which puts the reason in why and jumps back to the
// setjmp below, where the writer and the file are released.
bool WriteRgbFile(const std::string& path, const std::uint32_t* rgb, int width, int height,
                  std::string& why) {

    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    // Cleared so that the error handler takes errno only from what follows, and otherwise uses
    // libpng's message.
    errno = 0;
    // libpng's own error handler would print the error too: keep it for the one report instead.
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, &why,
        [](png_structp failed, png_const_charp message) {
            auto& reason = *static_cast<std::string*>(png_get_error_ptr(failed));
            reason = errno != 0 ? std::strerror(errno) : message;
            // libpng does not allow an error handler to return, so it has to jump.
            png_longjmp(failed, 1);
        },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        why = "out of memory";
        return false;
    }
    // Made before setjmp, so that a jump back does not skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rgb[static_cast<std::size_t>(y) * width + x];
            // The pixel 0x00123456 becomes the bytes 12 34 56.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    errno = 0;
    // Closing flushes what stdio still holds, so a write can fail even after png_write_end
    // succeeded.
    if (std::fclose(file) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace frontends::capture
