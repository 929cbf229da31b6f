// What a person sees of the display, as one number: two displays with the same picture (the same
// screen shown, the same cells and cursor, or the same pixels) give the same hash.
#pragma once

#include <cstdint>

#include "platform/display.h"

namespace frontends::session {

std::uint64_t PictureHash(const platform::Display& display);

} // namespace frontends::session
