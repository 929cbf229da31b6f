// PNG through libpng's simplified interface (read as the headless tests read it); the comparison
// reads each scaled block entire.
#include "xvfb/picture.h"

#include <utility>

#include "headless/picture_files.h"

namespace window_testing {

// Converts pictures to and from PNG files and measures how a window shot departs from an expected
// picture. The comparison derives a scale and centring offset from the shot's size, checks the
// picture's pixels block by block, then scans the shot for border pixels that are not black.
std::optional<Picture> ReadPng(const std::string& path) {
    std::optional<picture_files::Rgb> png = picture_files::ReadPng(path);
    if (!png.has_value()) {
        return std::nullopt;
    }
    return Picture{png->width, png->height, std::move(png->pixels)};
}

bool WritePng(const Picture& picture, const std::string& path) {
    return picture_files::WritePng(path, {picture.width, picture.height, picture.rgb});
}

Comparison CompareShot(const Picture& shot, const Picture& expected) {
    Comparison result;
    const int byWidth = shot.width / 640;
    const int byHeight = shot.height / 480;
    // The smaller ratio wins so both dimensions fit: a 1920 x 1000 shot gives 3 and 2, hence scale
    // 2, and a 640 x 480 picture then starts at left 320, top 20.
    const int scale = byWidth < byHeight ? byWidth : byHeight;
    result.scale = scale;
    result.seen.width = result.difference.width = expected.width;
    result.seen.height = result.difference.height = expected.height;
    result.seen.rgb.assign(expected.rgb.size(), 0);
    result.difference.rgb.assign(expected.rgb.size(), 0);
    // A shot under 640 x 480 has no whole scale, so every pixel counts as wrong and both result
    // pictures stay black.
    if (scale < 1) {
        result.wrongPixels = static_cast<long>(expected.rgb.size());
        return result;
    }
    const int left = (shot.width - expected.width * scale) / 2;
    const int top = (shot.height - expected.height * scale) / 2;
    const auto at = [&shot](int x, int y) {
        return shot.rgb[static_cast<std::size_t>(y) * shot.width + x];
    };
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const std::uint32_t want =
                expected.rgb[static_cast<std::size_t>(y) * expected.width + x];
            bool same = true;
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    same = same && at(left + x * scale + dx, top + y * scale + dy) == want;
                }
            }
            const std::size_t i = static_cast<std::size_t>(y) * expected.width + x;
            // Only the block's top left pixel is kept, so a pixel can look right here yet be red
            // in the difference.
            result.seen.rgb[i] = at(left + x * scale, top + y * scale);
            // Matching pixels are dimmed to a quarter; the mask drops bits shifted in from the
            // neighbouring channel, so 0xFF8040 becomes 0x3F2010.
            result.difference.rgb[i] = same ? (want >> 2) & 0x3F3F3F : 0xFF0000;
            result.wrongPixels += same ? 0 : 1;
        }
    }
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const bool inside = x >= left && x < left + expected.width * scale && y >= top &&
                                y < top + expected.height * scale;
            result.wrongBorderPixels += (!inside && at(x, y) != 0) ? 1 : 0;
        }
    }
    return result;
}

} // namespace window_testing
