// The PNG dump in the node build: the same picture as the desktop's, compressed
// by node's own zlib (the desktop's libpng is not part of the web build).
#include <cstdint>
#include <vector>

#include "frontends/capture/png_write.h"
#include "platform/render.h"

// node_png.js: writes width x height 0x00RRGGBB pixels as an 8-bit RGB PNG; 0 and the reason in
// why when the file cannot be written.
extern "C" int WriteRgbPng(const char* path, const std::uint32_t* pixels, int width, int height,
                           char* why, int whyLength);

namespace frontends::capture {

bool WritePng(const platform::Display& display, const std::string& path, std::string& why) {
    const int width = platform::PictureWidth(display);
    const int height = platform::PictureHeight(display);
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    platform::Render(display, true, true, rgb.data());
    char reason[256] = {};
    if (WriteRgbPng(path.c_str(), rgb.data(), width, height, reason, sizeof reason) == 0) {
        why = reason;
        return false;
    }
    return true;
}

} // namespace frontends::capture
