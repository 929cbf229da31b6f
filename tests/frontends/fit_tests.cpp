// Whole-number scaling with both screens at the scale of the 640 x 480 one, centred.
#include "frontends/sdl/fit.h"

#include <gtest/gtest.h>

namespace frontends::sdl {
namespace {

// Checks the scale, position and size FitPicture gives for windows from 600 x 400 to 3840 x 2160.
TEST(FitPicture, BothScreensShareTheScaleAndAreCentred) {
    struct Case {
        int outW, outH, pictureH;
        int x, y, scale;
    };
    // A width of 1279 is one short of 2 * 640, so the scale falls to 1 and x is 639 / 2 = 319. It
    // never falls below 1: at 600 x 400 the picture overhangs evenly, x being (600 - 640) / 2 =
    // -20.
    const Case cases[] = {
        {1280, 960, 480, 0, 0, 2},      {1280, 960, 400, 0, 80, 2},
        {1920, 1080, 480, 320, 60, 2},  {1920, 1080, 400, 320, 140, 2},
        {3840, 2160, 480, 640, 120, 4}, {1279, 960, 480, 319, 240, 1},
        {640, 480, 400, 0, 40, 1},      {600, 400, 480, -20, -40, 1},
    };
    for (const Case& c : cases) {
        const Placement place = FitPicture(c.outW, c.outH, 640, c.pictureH);
        EXPECT_EQ(place.scale, c.scale) << c.outW << "x" << c.outH << " picture " << c.pictureH;
        EXPECT_EQ(place.x, c.x) << c.outW << "x" << c.outH << " picture " << c.pictureH;
        EXPECT_EQ(place.y, c.y) << c.outW << "x" << c.outH << " picture " << c.pictureH;
        EXPECT_EQ(place.widthPx, 640 * c.scale);
        EXPECT_EQ(place.heightPx, c.pictureH * c.scale);
    }
}

} // namespace
} // namespace frontends::sdl
