// Presentation in software on the window's own surface: whole-number scaling by repeating
// pixels and rows, black around the picture, and updates limited to the rows that changed.
#include "frontends/sdl/screen.h"

#include <cstring>

#include "frontends/sdl/fit.h"
#include "platform/render.h"

namespace frontends::sdl {

namespace {
constexpr int StartScale = 2;
constexpr int TitleBarRoomPx = 40; // left for the window's decoration when choosing the scale
constexpr int BandRows = 16;       // damage is tracked per band of one text row's height
// The size of the damage list in DrawScreen: 480 / 16 = 30 bands. Picture heights must be
// multiples of BandRows, because the band loop reads whole bands; the 400 rows of the text screen
// make 25.
constexpr int MaxBands = platform::GraphHeight / BandRows;
constexpr std::size_t PictureSize =
    static_cast<std::size_t>(platform::GraphWidth) * platform::GraphHeight;

// Scale 2 needs 1280 x 1000 usable pixels on the first display (960 rows plus the title bar's 40).
// A display whose bounds cannot be read gets scale 1.
int StartingScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return 1;
    }
    const bool roomy =
        usable.w >= FitWidth * StartScale && usable.h >= FitHeight * StartScale + TitleBarRoomPx;
    return roomy ? StartScale : 1;
}

// Paints picture columns [left, right) of rows [top, bottom) scaled into the surface, clipped.
void Paint(Screen& screen, SDL_Surface* surface, const Placement& place,
           const std::uint32_t* picture, int left, int right, int top, int bottom) {
    const int scale = place.scale;
    int fromX = place.x + left * scale;
    int toX = place.x + right * scale;
    // A picture wider than the window has a negative place.x. With place.x = -20 and left = 0 at
    // scale 1, skip is 20, so painting starts at window column 0 with source column 20.
    const int skip = fromX < 0 ? -fromX : 0;
    fromX += skip;
    toX = toX > surface->w ? surface->w : toX;
    if (toX <= fromX) {
        return;
    }
    // With both ends clipped to the surface, the span is at most surface->w, which is the length
    // DrawScreen ensures for scaledRow before calling.
    const int spanPx = toX - fromX;
    std::uint32_t* row = screen.scaledRow.data();
    // The picture's pixels are already laid out as RGB888, so a surface of that format takes a
    // plain copy; others are converted row by row.
    const bool native = surface->format->format == SDL_PIXELFORMAT_RGB888;
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* source = picture + static_cast<std::size_t>(y) * platform::GraphWidth;
        for (int i = 0; i < spanPx; ++i) {
            // Adding skip before dividing keeps the repetition right when clipping cuts into a
            // scaled pixel: at scale 2 with skip 1, the columns are left, left + 1, left + 1, left
            // + 2.
            row[i] = source[left + (skip + i) / scale];
        }
        // The widened row is built once and written scale times; copies above or below the surface
        // are skipped one by one.
        for (int copy = 0; copy < scale; ++copy) {
            const int targetY = place.y + y * scale + copy;
            if (targetY < 0 || targetY >= surface->h) {
                continue;
            }
            auto* target = static_cast<std::uint8_t*>(surface->pixels) +
                           static_cast<std::size_t>(targetY) * surface->pitch +
                           static_cast<std::size_t>(fromX) * surface->format->BytesPerPixel;
            if (native) {
                std::memcpy(target, row, static_cast<std::size_t>(spanPx) * sizeof(std::uint32_t));
            } else {
                SDL_ConvertPixels(spanPx, 1, SDL_PIXELFORMAT_RGB888, row,
                                  spanPx * static_cast<int>(sizeof(std::uint32_t)),
                                  surface->format->format, target, surface->pitch);
            }
        }
    }
}

// Not clipped: the result can reach outside the window, so DrawScreen intersects it with the
// surface bounds.
SDL_Rect Scaled(const Placement& place, int left, int right, int top, int bottom) {
    return {place.x + left * place.scale, place.y + top * place.scale, (right - left) * place.scale,
            (bottom - top) * place.scale};
}

// The columns [left, right) where the two rows differ; false when they are equal.
bool Difference(const std::uint32_t* a, const std::uint32_t* b, int widthPx, int& left,
                int& right) {
    // Besides settling the common case quickly, this guarantees a differing pixel, without which
    // the two scans below would run past the row.
    if (std::memcmp(a, b, static_cast<std::size_t>(widthPx) * sizeof(std::uint32_t)) == 0) {
        return false;
    }
    left = 0;
    while (a[left] == b[left]) {
        ++left;
    }
    right = widthPx;
    while (a[right - 1] == b[right - 1]) {
        --right;
    }
    return true;
}
} // namespace

bool OpenScreen(Screen& screen, std::string& error) {
    // On X11 the window's own shared-memory image is cheapest; SDL's default would route the
    // surface through OpenGL, which on a software rasteriser costs far more per frame.
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const int scale = StartingScale();
    screen.window = SDL_CreateWindow("Calvantor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     FitWidth * scale, FitHeight * scale, SDL_WINDOW_RESIZABLE);
    // Asking for the surface here makes a window that cannot be drawn on fail at opening. The
    // error text is copied before CloseScreen, whose SDL calls could replace it.
    if (screen.window == nullptr || SDL_GetWindowSurface(screen.window) == nullptr) {
        error = SDL_GetError();
        CloseScreen(screen);
        return false;
    }
    SDL_SetWindowMinimumSize(screen.window, FitWidth, FitHeight);
    // All buffers get the size of the largest picture, so frames of either height fit without
    // reallocation. Being zeroed, they let DrawScreen run before the first ShowFrame, as RunWindow
    // does.
    for (auto& phase : screen.phases) {
        phase.assign(PictureSize, 0);
    }
    screen.shown.assign(PictureSize, 0);
    screen.pictureHeightPx = platform::TextPictureHeight;
    return true;
}

// Also cleans up after a failed OpenScreen, and a second call does nothing. The surface belongs to
// the window and goes with it.
void CloseScreen(Screen& screen) {
    if (screen.window != nullptr) {
        SDL_DestroyWindow(screen.window);
        screen.window = nullptr;
    }
}

// Only the kept phases change here; the window follows at the next DrawScreen. The comparison
// covers just this frame's rows, since rows below a 400-row picture may still hold an earlier,
// taller one.
void ShowFrame(Screen& screen, const platform::Display& frame) {
    screen.pictureHeightPx = platform::PictureHeight(frame);
    const std::size_t count = static_cast<std::size_t>(platform::GraphWidth) *
                              static_cast<std::size_t>(screen.pictureHeightPx);
    platform::Render(frame, true, true, screen.phases[0].data());
    platform::Render(frame, false, false, screen.phases[1].data());
    // Comparing the phases tells whether anything blinks at all, whatever the render draws.
    screen.blinks = std::memcmp(screen.phases[0].data(), screen.phases[1].data(),
                                count * sizeof(std::uint32_t)) != 0;
}

void DrawScreen(Screen& screen, bool blinkOn, bool repaint) {
    // Fetched anew for each drawing, because SDL invalidates the old surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(screen.window);
    if (surface == nullptr) {
        return;
    }
    const int widthPx = platform::GraphWidth;
    const int heightPx = screen.pictureHeightPx;
    const Placement place = FitPicture(surface->w, surface->h, widthPx, heightPx);
    if (static_cast<int>(screen.scaledRow.size()) < surface->w) {
        screen.scaledRow.resize(static_cast<std::size_t>(surface->w));
    }
    const std::uint32_t* picture = screen.phases[screen.blinks && !blinkOn ? 1 : 0].data();
    std::uint32_t* shown = screen.shown.data();
    // A new picture height or surface size moves or rescales the picture, so old pixels would be
    // left in the wrong place. shownHeightPx starts at 0, which makes the first drawing a whole
    // one.
    const bool whole = repaint || screen.shownHeightPx != heightPx ||
                       screen.shownWidthPx != surface->w ||
                       screen.shownSurfaceHeightPx != surface->h;
    if (SDL_MUSTLOCK(surface)) {
        SDL_LockSurface(surface);
    }
    if (whole) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        Paint(screen, surface, place, picture, 0, widthPx, 0, heightPx);
        // From here on, shown must match what was painted, as the band comparison relies on it.
        std::memcpy(shown, picture,
                    static_cast<std::size_t>(widthPx) * heightPx * sizeof(std::uint32_t));
        screen.shownHeightPx = heightPx;
        screen.shownWidthPx = surface->w;
        screen.shownSurfaceHeightPx = surface->h;
    }
    SDL_Rect damage[MaxBands];
    int damaged = 0;
    for (int top = 0; !whole && top < heightPx; top += BandRows) {
        // Starting with left beyond right marks the band as unchanged; the first differing row
        // makes the span valid, and later rows can only widen it.
        int bandLeft = widthPx;
        int bandRight = 0;
        for (int y = top; y < top + BandRows; ++y) {
            const std::size_t at = static_cast<std::size_t>(y) * widthPx;
            int left = 0;
            int right = 0;
            if (Difference(picture + at, shown + at, widthPx, left, right)) {
                bandLeft = left < bandLeft ? left : bandLeft;
                bandRight = right > bandRight ? right : bandRight;
                std::memcpy(shown + at, picture + at, widthPx * sizeof(std::uint32_t));
            }
        }
        const SDL_Rect bounds{0, 0, surface->w, surface->h};
        const SDL_Rect band = Scaled(place, bandLeft, bandRight, top, top + BandRows);
        // The clipped rectangle goes into the next free slot, which counts only if part of it is
        // visible. For example, columns 80 to 88 of rows 32 to 48, at scale 2 in a 1280 x 960
        // window with a 400-row picture, become x 160, y 80 + 64 = 144, 16 wide and 32 high.
        if (bandLeft < bandRight && SDL_IntersectRect(&band, &bounds, &damage[damaged])) {
            Paint(screen, surface, place, picture, bandLeft, bandRight, top, top + BandRows);
            ++damaged;
        }
    }
    // Pixel writing is over, so the lock is released before the surface is handed to the window.
    if (SDL_MUSTLOCK(surface)) {
        SDL_UnlockSurface(surface);
    }
    if (whole) {
        SDL_UpdateWindowSurface(screen.window);
    } else if (damaged > 0) {
        SDL_UpdateWindowSurfaceRects(screen.window, damage, damaged);
    }
}

void ToggleFullscreen(Screen& screen) {
    const bool full = (SDL_GetWindowFlags(screen.window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!full) {
        // The size must be read before the switch; afterwards it would be the fullscreen size, and
        // there would be nothing to return to.
        SDL_GetWindowSize(screen.window, &screen.windowedWidthPx, &screen.windowedHeightPx);
        SDL_SetWindowFullscreen(screen.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(screen.window, 0);
    // Without a window manager the X window never changed size, so no resize event brings
    // SDL's idea of it back; setting the size again does.
    SDL_SetWindowSize(screen.window, screen.windowedWidthPx, screen.windowedHeightPx);
}

} // namespace frontends::sdl
