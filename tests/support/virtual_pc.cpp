// A virtual PC for one test: a machine and a script host with parsed keys, and readers of its
// text cells and pixels.
#include "support/virtual_pc.h"

#include <gtest/gtest.h>

#include "frontends/capture/dump.h"
#include "platform/graph.h"

namespace testing_support {

// Builds a machine and a script host, joins them, and lets a test inspect the resulting display.
// The script is parsed first, and a parse error fails the test without stopping construction. The
// host then watches the display and is attached to the machine, so later platform calls such as
// EnterGraphics work on this PC. The readers look straight into the machine's display: text cells
// count from 1, pixels from 0.
VirtualPc::VirtualPc(std::string_view script) : machine_(std::make_unique<platform::Machine>()) {
    frontends::session::ParsedScript parsed = frontends::session::ParseScript(script);
    EXPECT_EQ(parsed.error, "") << "in script: " << script;
    host_ = std::make_unique<frontends::headless::ScriptHost>(std::move(parsed.items));
    host_->Watch(machine_->display);
    platform::Attach(*machine_, *host_);
}

VirtualPc::~VirtualPc() = default;

void VirtualPc::EnterGraphics() {
    // Initialise changes driver in place: it goes in as Detect and must come back as the VGA
    // driver.
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
    EXPECT_EQ(platform::graph::Result(), platform::graph::Ok);
    EXPECT_EQ(driver, platform::graph::DriverVga);
    EXPECT_EQ(machine_->display.mode, platform::Mode::Graphics);
}

std::string VirtualPc::Dump() { return frontends::capture::TextDump(machine_->display, NowMs()); }

char VirtualPc::CharAt(int col, int row) const {
    // The array is indexed row first and from 0; neither index is checked, so col and row must be
    // on the screen.
    return static_cast<char>(machine_->display.text[row - 1][col - 1].ch);
}

int VirtualPc::AttrAt(int col, int row) const {
    return machine_->display.text[row - 1][col - 1].attr;
}

std::string VirtualPc::TextAt(int col, int row, int count) const {
    std::string text;
    // Stops at the right edge instead of running on: with 80 columns, column 79 and a count of 5
    // give two characters.
    for (int i = 0; i < count && col - 1 + i < platform::TextCols; ++i) {
        text += CharAt(col + i, row);
    }
    return text;
}

int VirtualPc::CountPixels(int colour, int left, int top, int right, int bottom) const {
    int count = 0;
    // Both edges are included, so equal corners test a single pixel.
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            count += Pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

int VirtualPc::CountOutside(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = 0; y < platform::GraphHeight; ++y) {
        for (int x = 0; x < platform::GraphWidth; ++x) {
            // Pixels on the rectangle's edge count as inside; a result of 0 means everything
            // beyond it still has colour 0.
            const bool inside = x >= left && x <= right && y >= top && y <= bottom;
            count += !inside && Pixel(x, y) != 0 ? 1 : 0;
        }
    }
    return count;
}

void VirtualPc::FillPixels(int colour) {
    // Writes the display's pixels directly, without going through the drawing calls.
    for (auto& row : machine_->display.pixels) {
        row.fill(static_cast<std::uint8_t>(colour));
    }
}

} // namespace testing_support
