// Pictures of the display at every wait of a run, for comparing what a transient prompt,
// question or message covered before it appeared with what is there after it went.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/script_host.h"
#include "frontends/session/script.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "platform/seen_text.h"

namespace frames {

// A script host that keeps a copy of the display each time the program hands it over, which
// it does at every wait (delay or key read) after a change.
class FilmHost : public frontends::headless::ScriptHost {
public:
    using ScriptHost::ScriptHost;
    void Present(const platform::Display& display) override {
        ScriptHost::Present(display);
        shots.push_back(std::make_unique<platform::Display>(display));
    }
    std::vector<std::unique_ptr<platform::Display>> shots;
};

// Screen pixels, inclusive.
struct Box {
    int left, top, right, bottom;
};

// The pixels of console cells col..lastCol of row (1-based) on the graphics screen.
inline Box BiosCells(int col, int lastCol, int row) {
    return {(col - 1) * 8, (row - 1) * 16, lastCol * 8 - 1, row * 16 - 1};
}

// A fresh machine in graphics mode, attached to a film host playing script.
class Film {
public:
    explicit Film(std::string_view script) : machine_(std::make_unique<platform::Machine>()) {
        frontends::session::ParsedScript parsed = frontends::session::ParseScript(script);
        EXPECT_EQ(parsed.error, "") << script;
        host_ = std::make_unique<FilmHost>(std::move(parsed.items));
        host_->Watch(machine_->display);
        platform::Attach(*machine_, *host_);
        int driver = platform::graph::Detect;
        int mode = 0;
        platform::graph::Initialise(driver, mode, "");
    }

    int Count() const { return static_cast<int>(host_->shots.size()); }
    const platform::Display& Shot(int i) const { return *host_->shots[i]; }

    // The first shot from `from` on that lists (or, with listed false, does not list) a text
    // containing part; -1 when there is none.
    int Find(std::string_view part, bool listed, int from = 0) const {
        for (int i = from; i < Count(); ++i) {
            bool found = false;
            for (const platform::SeenText& text : platform::SeenTexts(Shot(i))) {
                found = found || text.text.find(part) != std::string::npos;
            }
            if (found == listed) {
                return i;
            }
        }
        return -1;
    }

private:
    std::unique_ptr<platform::Machine> machine_;
    std::unique_ptr<FilmHost> host_;
};

inline int DifferentPixels(const platform::Display& a, const platform::Display& b, Box box) {
    int count = 0;
    for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
            count += a.pixels[y][x] != b.pixels[y][x] ? 1 : 0;
        }
    }
    return count;
}

// The texts seen whose cells meet box, as sorted "x y colour \"text\"" lines.
inline std::string TextsIn(const platform::Display& display, Box box) {
    std::vector<std::string> lines;
    for (const platform::SeenText& text : platform::SeenTexts(display)) {
        const bool bios = text.font == platform::TextFont::Bios;
        const int width = static_cast<int>(text.text.size()) * (bios ? 8 : 8 * text.size);
        const int height = bios ? 16 : 8 * text.size;
        if (text.x <= box.right && text.x + width - 1 >= box.left && text.y <= box.bottom &&
            text.y + height - 1 >= box.top) {
            lines.push_back(std::to_string(text.x) + " " + std::to_string(text.y) + " " +
                            std::to_string(text.colour) + " \"" + text.text + "\"\n");
        }
    }
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) {
        out += line;
    }
    return out;
}

// Checks that the cells covered show, once transient is gone, the pixels and texts they showed
// in the last shot before it appeared; beneath is a text seen there before (so the cells held
// something to lose), place names the case.
inline void ExpectGivenBack(const Film& film, const std::string& transient, Box covered,
                            const std::string& beneath, const std::string& place) {
    const int shown = film.Find(transient, true);
    ASSERT_GT(shown, 0) << place;
    const int gone = film.Find(transient, false, shown);
    ASSERT_GT(gone, shown) << place;
    const platform::Display& before = film.Shot(shown - 1);
    const platform::Display& after = film.Shot(gone);
    EXPECT_NE(TextsIn(before, covered).find(beneath), std::string::npos)
        << place << "\n"
        << TextsIn(before, covered);
    EXPECT_GT(DifferentPixels(before, film.Shot(shown), covered), 0) << place;
    EXPECT_EQ(DifferentPixels(before, after, covered), 0) << place;
    EXPECT_EQ(TextsIn(after, covered), TextsIn(before, covered)) << place;
}

} // namespace frames
