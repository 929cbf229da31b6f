// An animated GIF written frame by frame through giflib: a 640 x 480 screen with the 16-colour
// palette, played in a loop, each frame a rectangle of palette numbers laid over the frames
// before it and shown for its own delay.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct GifFileType;

namespace frontends::capture {

// The longest delay one frame can carry, in hundredths of a second.
constexpr int MaxGifDelayCs = 65535;

struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

class GifFile {
public:
    GifFile() = default;
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;
    ~GifFile(); // an open file is closed as it stands

    // Creates the file at path and writes the screen, the palette and the loop; false with the
    // reason (from the system where it has one) when it cannot.
    bool Open(const std::string& path, std::string& why);
    // Writes the rectangle of picture (640 palette numbers a row, 0..15), shown for delayCs
    // (1..MaxGifDelayCs); false with the reason.
    bool PutFrame(const std::uint8_t* picture, const PixelRect& rect, int delayCs,
                  std::string& why);
    // Ends the file; false with the reason.
    bool Close(std::string& why);

private:
    static int WriteBytes(GifFileType* gif, const unsigned char* bytes, int count);
    std::string Reason(int gifError) const;

    GifFileType* gif_ = nullptr;
    std::FILE* file_ = nullptr;
    int writeErrno_ = 0; // the system's reason for the first write that failed
};

} // namespace frontends::capture
