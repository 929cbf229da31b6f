// Text and PNG dumps of display memory.
#include "frontends/headless/dump.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/fonts/fonts.h"
#include "platform/render.h"
#include "platform/seen_text.h"

namespace frontends::headless {

namespace {
void AppendUtf8(std::string& out, char32_t c) {
    // One, two or three bytes, enough for code points up to U+FFFF. U+00E9 becomes C3 A9, and
    // U+2588 becomes E2 96 88: its top four bits, then twice six bits, each with its marker.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The names are part of the dump and transcript lines, so renaming one changes both outputs.
const char* FontName(platform::TextFont font) {
    switch (font) {
    case platform::TextFont::Default: return "default";
    case platform::TextFont::Triplex: return "triplex";
    case platform::TextFont::Gothic: return "gothic";
    case platform::TextFont::Bios: return "bios";
    }
    return "default";
}
} // namespace

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    // The byte is the index into the table, so it must be unsigned: as a signed char, 0x82 would
    // give a negative index.
    for (unsigned char c : text) {
        AppendUtf8(out, platform::fonts::Cp437Unicode[c]);
    }
    return out;
}

std::string TextDump(const platform::Display& display, std::int64_t timeMs) {
    using platform::Mode;
    std::string out = display.mode == Mode::Text ? "mode: text\n" : "mode: graphics\n";
    out += "time: " + std::to_string(timeMs) + "\n";
    if (display.mode == Mode::Text) {
        out += "--- text\n";
        // Rows keep their trailing blanks, so that each cell can be matched with its attribute:
        // column 5, counted from 0, has its two digits at places 10 and 11 of the same row below.
        for (const auto& row : display.text) {
            for (const platform::TextCell& cell : row) {
                AppendUtf8(out, platform::fonts::Cp437Unicode[cell.ch]);
            }
            out += '\n';
        }
        out += "--- attributes\n";
        static const char hex[] = "0123456789ABCDEF";
        for (const auto& row : display.text) {
            for (const platform::TextCell& cell : row) {
                // The high four bits come first, so an attribute of 0x1E is written 1E.
                out += hex[cell.attr >> 4];
                out += hex[cell.attr & 15];
            }
            out += '\n';
        }
        return out;
    }
    out += "--- graphics text\n";
    for (const platform::SeenText& item : OrderedSeenTexts(display)) {
        out += ItemLine(item);
        out += '\n';
    }
    return out;
}

std::string Quoted(std::string_view utf8) {
    std::string quoted = "\"";
    for (char c : utf8) {
        // Going byte by byte is enough for UTF-8, as the bytes of a longer character are all 0x80
        // or above and cannot look like a quote or a backslash.
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::vector<platform::SeenText> OrderedSeenTexts(const platform::Display& display) {
    std::vector<platform::SeenText> items = platform::SeenTexts(display);
    // Rows are compared by exact pixel: an item at y 10, x 200 comes before one at y 11, x 0. The
    // order field settles items at the same spot.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a.y != b.y) {
            return a.y < b.y;
        }
        if (a.x != b.x) {
            return a.x < b.x;
        }
        return a.order < b.order;
    });
    return items;
}

// The order field is not in the line, so two items alike in all else give equal lines; the
// transcript counts such repeats when it compares its lists.
std::string ItemLine(const platform::SeenText& item) {
    return std::to_string(item.x) + " " + std::to_string(item.y) + " " +
           std::to_string(item.colour) + " " + FontName(item.font) + " " +
           std::to_string(item.size) + " " + Quoted(Cp437ToUtf8(item.text));
}

bool WritePng(const platform::Display& display, const std::string& path, std::string& why) {
    const int width = platform::PictureWidth(display);
    const int height = platform::PictureHeight(display);
    // The cast comes before the product so that it is worked out in size_t, not int.
    std::vector<std::uint32_t> rgb(static_cast<std::size_t>(width) * height);
    platform::Render(display, true, true, rgb.data());

    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    // Cleared so that the error handler can tell a failed write, which sets errno, from a
    // complaint of libpng's own.
    errno = 0;
    // libpng's own error handler would print the error too: keep it for the one report instead.
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, &why,
        [](png_structp failed, png_const_charp message) {
            auto& reason = *static_cast<std::string*>(png_get_error_ptr(failed));
            reason = errno != 0 ? std::strerror(errno) : message;
            // libpng does not expect its error handler to return, so this jumps back to the setjmp
            // below with the reason already in why.
            png_longjmp(failed, 1);
        },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        why = "out of memory";
        return false;
    }
    // Made before setjmp, so that a jump back does not skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    // Gives 0 on the first pass; an error in a later libpng call comes back here with another
    // value, and why is left as the handler set it.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rgb[static_cast<std::size_t>(y) * width + x];
            // A pixel holds red, green and blue from bit 16 down: 0xFFAA55 gives the bytes FF, AA,
            // 55.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    errno = 0;
    // Buffered bytes may reach the disk only now, so a full disk can show up first at the close.
    if (std::fclose(file) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace frontends::headless
