// Text dumps of display memory (the PNG writers are png_write.cpp and node_png.cpp).
#include "frontends/capture/dump.h"

#include <algorithm>
#include <vector>

#include "platform/fonts/fonts.h"
#include "platform/seen_text.h"

namespace frontends::capture {

namespace {
// Turns a display into plain UTF-8 text. TextDump writes the mode and time, then either the text
// cells followed by a second grid of their attributes, or one ItemLine for each graphics text item
// in the order OrderedSeenTexts gives. Characters pass from code page 437 through the Cp437Unicode
// table to AppendUtf8, which writes one to three bytes, so code points must stay below 0x10000:
// U+2588 becomes E2 96 88.
void AppendUtf8(std::string& out, char32_t c) {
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

const char* FontName(platform::TextFont font) {
    switch (font) {
    case platform::TextFont::Default:
        return "default";
    case platform::TextFont::Triplex:
        return "triplex";
    case platform::TextFont::Gothic:
        return "gothic";
    case platform::TextFont::Bios:
        return "bios";
    }
    return "default";
}
} // namespace

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    // The bytes are read as unsigned char because they index the table: where char is signed, 0xDB
    // would otherwise become a negative index.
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
                // High half first, so attribute 0x1E is written as 1E. Each cell takes two
                // characters, which puts column c at offset 2 * c of its line.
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
        // Testing single bytes is enough for UTF-8, since the bytes of a longer sequence are all
        // 0x80 or above and cannot match either character.
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

std::vector<platform::SeenText> OrderedSeenTexts(const platform::Display& display) {
    std::vector<platform::SeenText> items = platform::SeenTexts(display);
    // Items at the same position are ordered by their order field, and full ties stay as SeenTexts
    // returned them.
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

std::string ItemLine(const platform::SeenText& item) {
    return std::to_string(item.x) + " " + std::to_string(item.y) + " " +
           std::to_string(item.colour) + " " + FontName(item.font) + " " +
           std::to_string(item.size) + " " + Quoted(Cp437ToUtf8(item.text));
}

} // namespace frontends::capture
