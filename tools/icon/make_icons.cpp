// Draws the program's icons from its own title screen, the headless host's picture of it: the
// whole screen scaled into a square of each size by averaging the area each icon pixel covers
// (in linear light, so thin letters keep their brightness). The screen is wider than tall, so it
// stands in the middle of the square with transparent bands above and below.
//
// usage: make_icons TITLE.png OUT_DIR SIZE...  writes OUT_DIR/SIZExSIZE/apps/calvantor.png
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// One source pixel's share of an icon pixel along one axis.
struct Share {
    int index;
    double weight;
};

double Linear(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t Encoded(double linear) {
    const double c =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
}

bool ReadPicture(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) {
        std::fprintf(stderr, "make_icons: %s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "make_icons: %s: %s\n", path, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

// The source pixels in [from, to) (in source pixels, clipped to 0..count) and how much of each.
std::vector<Share> Shares(double from, double to, int count) {
    std::vector<Share> shares;
    for (int i = std::max(0, static_cast<int>(std::floor(from)));
         i < count && i < static_cast<int>(std::ceil(to)); ++i) {
        const double weight = std::min(to, i + 1.0) - std::max(from, static_cast<double>(i));
        if (weight > 0) {
            shares.push_back({i, weight});
        }
    }
    return shares;
}

// RGBA rows of a size x size icon.
std::vector<std::uint8_t> Icon(const Picture& picture, int size) {
    std::array<double, 256> linear{};
    for (int v = 0; v < 256; ++v) {
        linear[v] = Linear(static_cast<std::uint8_t>(v));
    }
    const double scale = static_cast<double>(picture.width) / size; // source pixels per icon pixel
    const double top = (size - picture.height / scale) / 2;         // icon rows above the screen
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        const auto rows = Shares((y - top) * scale, (y + 1 - top) * scale, picture.height);
        for (int x = 0; x < size; ++x) {
            const auto columns = Shares(x * scale, (x + 1) * scale, picture.width);
            double sum[3] = {0, 0, 0};
            double covered = 0;
            for (const Share& row : rows) {
                for (const Share& column : columns) {
                    const double weight = row.weight * column.weight;
                    const std::uint8_t* pixel =
                        &picture.rgb[(static_cast<std::size_t>(row.index) * picture.width +
                                      column.index) *
                                     3];
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += weight * linear[pixel[c]];
                    }
                    covered += weight;
                }
            }
            if (covered <= 0) {
                continue;
            }
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            for (int c = 0; c < 3; ++c) {
                out[c] = Encoded(sum[c] / covered);
            }
            out[3] = static_cast<std::uint8_t>(std::lround(255 * covered / (scale * scale)));
        }
    }
    return rgba;
}

bool WriteIcon(const std::vector<std::uint8_t>& rgba, int size, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "make_icons: %s: %s\n", path.c_str(), image.message);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: make_icons TITLE.png OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    Picture picture;
    if (!ReadPicture(argv[1], picture)) {
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > picture.width) {
            std::fprintf(stderr, "make_icons: size %s is not from 1 to %d\n", argv[i],
                         picture.width);
            return 2;
        }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = std::filesystem::path(argv[2]) / name / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) {
            std::fprintf(stderr, "make_icons: %s: %s\n", dir.c_str(), error.message().c_str());
            return 1;
        }
        if (!WriteIcon(Icon(picture, size), size, (dir / "calvantor.png").string())) {
            return 1;
        }
    }
    return 0;
}
