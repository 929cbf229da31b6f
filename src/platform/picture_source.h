// What of display memory a picture is made of, kept from one picture to the next, and where a
// display now differs from what was kept: the rectangle of the picture that has to be drawn
// again.
#pragma once

#include "platform/display.h"
#include "platform/render.h"

namespace platform {

// A box of the 640 x 480 picture that holds every pixel whose colour may differ between the
// pictures of kept and now (in the same blink phase); empty when none can. The whole picture
// when the mode or the background colour changed.
PictureBox ChangedBox(const Display& kept, const Display& now);
// Makes what kept's picture is made of that of now: the mode, the background colour, the text
// screen and its cursor, and the graphics pixels inside changed (ChangedBox(kept, now)).
void KeepPictureSource(Display& kept, const Display& now, const PictureBox& changed);
// Copies what a picture is made of apart from the graphics pixels: the mode, the background
// colour, the text screen and its cursor.
void CopyPictureCells(const Display& from, Display& to);

} // namespace platform
