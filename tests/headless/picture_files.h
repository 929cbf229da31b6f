// The picture files the program writes, read back for the tests: PNG screens, and the frames of
// an animated GIF decoded with giflib and laid one over another as a player shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace picture_files {

struct Rgb {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, row by row
    bool operator==(const Rgb&) const = default;
};

std::optional<Rgb> ReadPng(const std::string& path);
// Writes the picture as an 8-bit RGB PNG (a test's actual or difference picture); false when
// the file cannot be written.
bool WritePng(const std::string& path, const Rgb& picture);

struct GifFrame {
    int delayCs = 0;
    int disposal = 0; // giflib's DISPOSE_* number
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // palette numbers of the rectangle
};

struct Gif {
    int width = 0, height = 0;
    std::vector<std::uint32_t> palette; // the global colour table, 0x00RRGGBB
    int loopCount = -1;                 // of the NETSCAPE2.0 extension; -1 when it has none
    std::vector<GifFrame> frames;
};

// The whole file; nothing, with the reason in why, when giflib cannot read it.
std::optional<Gif> ReadGif(const std::string& path, std::string& why);

// The pictures a player shows, frame after frame: each frame laid over the ones before it.
class GifPlayer {
public:
    explicit GifPlayer(const Gif& gif);
    // Lays the next frame; false after the last.
    bool Next();
    int Frame() const { return next_ - 1; }
    // The picture shown now; top rows only when height is given (the text screen's 400).
    Rgb Picture(int height = -1) const;

private:
    const Gif& gif_;
    std::size_t next_ = 0;
    std::vector<std::uint8_t> canvas_;
};

} // namespace picture_files
