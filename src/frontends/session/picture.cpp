// A 64-bit hash of the picture's bytes, eight at a time in four lanes, so that a graphics
// screen's 300 KB take some tens of microseconds.
#include "frontends/session/picture.h"

#include <cstring>

namespace frontends::session {

namespace {
constexpr std::uint64_t Odd = 0x9E3779B97F4A7C15ULL;

// Multiplying by an odd number and folding the high bits down can both be undone, so for a given
// word two different h never become equal.
std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
    h ^= word;
    h *= Odd;
    return h ^ (h >> 29);
}

std::uint64_t HashBytes(std::uint64_t h, const std::uint8_t* bytes, std::size_t size) {
    std::uint64_t lanes[4] = {h, h ^ 1, h ^ 2, h ^ 3};
    std::size_t at = 0;
    for (; at + 32 <= size; at += 32) {
        for (int lane = 0; lane < 4; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at + lane * 8, 8);
            lanes[lane] = Mix(lanes[lane], word);
        }
    }
    // The bytes after the last full 32 go into lane 0 one by one: of 70 bytes, 64 take two rounds
    // and 6 come here.
    for (; at < size; ++at) {
        lanes[0] = Mix(lanes[0], bytes[at]);
    }
    return Mix(Mix(Mix(Mix(size, lanes[0]), lanes[1]), lanes[2]), lanes[3]);
}
} // namespace

std::uint64_t PictureHash(const platform::Display& display) {
    if (display.mode == platform::Mode::Graphics) {
        // The seeds 1 here and 2 below keep graphics and text pictures apart.
        const std::uint64_t h = Mix(1, static_cast<std::uint64_t>(display.backColour));
        return HashBytes(h, &display.pixels[0][0], sizeof display.pixels);
    }
    std::uint64_t h = Mix(2, display.cursorHidden ? 0 : 1);
    // A hidden cursor's place and shape stay out of the hash, since moving it changes nothing
    // visible.
    if (!display.cursorHidden) {
        h = Mix(h, static_cast<std::uint64_t>(display.cursorCol) << 48 |
                       static_cast<std::uint64_t>(display.cursorRow) << 32 |
                       static_cast<std::uint64_t>(display.cursorStart) << 16 |
                       static_cast<std::uint64_t>(display.cursorEnd));
    }
    // Cells are hashed as raw memory, so padding could make equal pictures differ; the build stops
    // if a cell grows.
    static_assert(sizeof(platform::TextCell) == 2);
    return HashBytes(h, &display.text[0][0].ch, sizeof display.text);
}

} // namespace frontends::session
