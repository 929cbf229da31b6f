// Pictures for the window test: PNG files of the headless host, window shots, and the check
// that a shot shows a picture at a whole scale, centred, with black around it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace window_testing {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb; // 0x00RRGGBB, row by row
};

std::optional<Picture> ReadPng(const std::string& path);
bool WritePng(const Picture& picture, const std::string& path);

struct Comparison {
    int scale = 0;
    long wrongPixels = 0;       // in the picture's own pixels
    long wrongBorderPixels = 0; // letterbox pixels that are not black
    Picture seen;               // the shot brought back to the picture's size
    Picture difference;         // red where seen and expected differ
};

// The scale is the largest whole one at which 640 x 480 fits the shot; the picture sits centred.
Comparison CompareShot(const Picture& shot, const Picture& expected);

} // namespace window_testing
