// The PNG dump in the node build: the same picture as the desktop's, compressed
// by node's own zlib (the desktop's libpng is not part of the web build).
#include <cstdint>

#include "frontends/capture/png_write.h"

// node_png.js: writes width x height 0x00RRGGBB pixels as an 8-bit RGB PNG; 0 and the reason in
// why when the file cannot be written.
extern "C" int WriteRgbPng(const char* path, const std::uint32_t* pixels, int width, int height,
                           char* why, int whyLength);

namespace frontends::capture {

bool WriteRgbFile(const std::string& path, const std::uint32_t* rgb, int width, int height,
                  std::string& why) {
    char reason[256] = {};
    if (WriteRgbPng(path.c_str(), rgb, width, height, reason, sizeof reason) == 0) {
        why = reason;
        return false;
    }
    return true;
}

} // namespace frontends::capture
