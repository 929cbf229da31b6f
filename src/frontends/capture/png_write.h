// The PNG dump: NAME.png, exactly what a person would see. One declaration and two writers,
// which the build chooses: libpng on the desktop (png_write.cpp), node's zlib for node
// (node_png.cpp).
#pragma once

#include <string>

#include "platform/display.h"

namespace frontends::capture {

// Writes the picture with blinking text in its visible phase; false when the file cannot be
// written, with why set to the reason.
bool WritePng(const platform::Display& display, const std::string& path, std::string& why);

} // namespace frontends::capture
