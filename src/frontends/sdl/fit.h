// Where the picture goes in the window: the largest whole scale at which the 640 x 480 screen
// fits, the same for the 640 x 400 text screen, centred (letterboxed) in the output.
#pragma once

namespace frontends::sdl {

struct Placement {
    int x = 0, y = 0; // top-left of the scaled picture in output pixels (may be < 0)
    int widthPx = 0, heightPx = 0;
    int scale = 1;
};

constexpr int FitWidth = 640;
constexpr int FitHeight = 480;

// At least scale 1: an output smaller than 640 x 480 shows the picture's centre.
constexpr Placement FitPicture(int outWidthPx, int outHeightPx, int pictureWidthPx,
                               int pictureHeightPx) {
    const int byWidth = outWidthPx / FitWidth;
    const int byHeight = outHeightPx / FitHeight;
    const int fitting = byWidth < byHeight ? byWidth : byHeight;
    Placement place;
    place.scale = fitting < 1 ? 1 : fitting;
    place.widthPx = pictureWidthPx * place.scale;
    place.heightPx = pictureHeightPx * place.scale;
    place.x = (outWidthPx - place.widthPx) / 2;
    place.y = (outHeightPx - place.heightPx) / 2;
    return place;
}

} // namespace frontends::sdl
