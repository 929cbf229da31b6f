// The PNG dump: NAME.png, exactly what a person would see. One picture (png_picture.cpp) and
// two writers, which the build chooses: libpng on the desktop (png_write.cpp), node's zlib for
// node (node_png.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "platform/display.h"

namespace frontends::capture {

// Writes the picture with blinking text in its visible phase; false when the file cannot be
// written, with why set to the reason.
bool WritePng(const platform::Display& display, const std::string& path, std::string& why);
// The writer the build chose: width x height 0x00RRGGBB pixels as an 8-bit RGB PNG.
bool WriteRgbFile(const std::string& path, const std::uint32_t* rgb, int width, int height,
                  std::string& why);

} // namespace frontends::capture
