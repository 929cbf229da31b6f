// The PNG dump's picture: display memory rendered as a person sees it, handed to the writer the
// build chose.
#include <vector>

#include "frontends/capture/png_write.h"
#include "platform/render.h"

namespace frontends::capture {

bool WritePng(const platform::Display& display, const std::string& path, std::string& why) {
    const int width = platform::PictureWidth(display);
    const int height = platform::PictureHeight(display);
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    platform::Render(display, true, true, rgb.data());
    return WriteRgbFile(path, rgb.data(), width, height, why);
}

} // namespace frontends::capture
