// The part of display memory a picture is made of, kept from one picture to the next: outside
// the changed box the kept and the new display make the same picture in either blink phase, and
// once kept, they make the same picture everywhere.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/picture_source.h"
#include "platform/render.h"

namespace {

using platform::Display;
using platform::PictureBox;

std::vector<std::uint32_t> Picture(const Display& display, bool phase) {
    std::vector<std::uint32_t> rgb(640 * 480, 0);
    platform::Render(display, phase, phase, rgb.data());
    return rgb;
}

// The first pixel where a and b differ outside box, "" when none does.
std::string DifferenceOutside(const std::vector<std::uint32_t>& a,
                              const std::vector<std::uint32_t>& b, const PictureBox& box) {
    if (a == b) {
        return "";
    }
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool inside = x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
            if (!inside && a[y * 640 + x] != b[y * 640 + x]) {
                return std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "";
}

// A seeded walk of changes, a few at a time: cells (blinking ones too, several on a row), the
// cursor's place, shape and visibility (off the row as well), pixel runs, the background colour and
// the mode.
TEST(PictureSource, OutsideTheChangedBoxThePictureStaysAndKeepingMakesItTheNewOne) {
    auto kept = std::make_unique<Display>();
    auto now = std::make_unique<Display>();
    std::mt19937 random(5417);
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    platform::KeepPictureSource(*kept, *now, PictureBox{0, 0, 639, 479});
    for (int step = 0; step < 40; ++step) {
        for (int change = pick(1, 3); change > 0; --change) {
            switch (pick(0, 9)) {
            case 0:
                now->mode = now->mode == platform::Mode::Text ? platform::Mode::Graphics
                                                              : platform::Mode::Text;
                break;
            case 1:
                now->backColour = pick(0, 15);
                break;
            case 2:
                now->cursorCol = pick(0, 80);
                now->cursorRow = pick(0, 25);
                break;
            case 3:
                now->cursorStart = pick(0, 15);
                now->cursorEnd = pick(0, 15);
                now->cursorHidden = pick(0, 3) == 0;
                break;
            case 4:
            case 5:
            case 6: {
                const int y = pick(0, 479);
                const int x = pick(0, 639);
                for (int i = pick(1, 70); i > 0 && x + i < 640; --i) {
                    now->pixels[y][x + i] = static_cast<std::uint8_t>(pick(0, 15));
                }
                break;
            }
            default: {
                const int row = pick(0, 24);
                for (int cells = pick(1, 3); cells > 0; --cells) {
                    now->text[row][pick(0, 79)] = {static_cast<std::uint8_t>(pick(0, 255)),
                                                   static_cast<std::uint8_t>(pick(0, 255))};
                }
                break;
            }
            }
        }
        const PictureBox changed = platform::ChangedBox(*kept, *now);
        for (const bool phase : {true, false}) {
            EXPECT_EQ(DifferenceOutside(Picture(*kept, phase), Picture(*now, phase), changed), "")
                << "step " << step << " phase " << phase;
        }
        platform::KeepPictureSource(*kept, *now, changed);
        for (const bool phase : {true, false}) {
            ASSERT_EQ(DifferenceOutside(Picture(*kept, phase), Picture(*now, phase), PictureBox{}),
                      "")
                << "kept at step " << step << " phase " << phase;
        }
        const PictureBox again = platform::ChangedBox(*kept, *now);
        EXPECT_TRUE(again.left > again.right || again.top > again.bottom) << "step " << step;
    }
}

} // namespace
