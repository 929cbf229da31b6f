// A fresh machine in graphics mode per test, attached to a host that does nothing, with
// helpers that read the graphics screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/graph.h"
#include "platform/machine.h"
#include "platform/seen_text.h"
#include "support/null_host.h"

namespace graph_tests {

class GraphTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Attach(*machine, host);
        int driver = platform::graph::Detect;
        int mode = 0;
        platform::graph::Initialise(driver, mode, "");
        ASSERT_EQ(driver, platform::graph::DriverVga);
    }

    int Pixel(int x, int y) const { return machine->display.pixels[y][x]; }

    // Pixels of colour in the screen rectangle (inclusive).
    int Count(int colour, int left = 0, int top = 0, int right = platform::GraphWidth - 1,
              int bottom = platform::GraphHeight - 1) const {
        int count = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                count += Pixel(x, y) == colour ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels that are not 0 outside the screen rectangle (inclusive).
    int CountOutside(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = 0; y < platform::GraphHeight; ++y) {
            for (int x = 0; x < platform::GraphWidth; ++x) {
                const bool inside = x >= left && x <= right && y >= top && y <= bottom;
                count += !inside && Pixel(x, y) != 0 ? 1 : 0;
            }
        }
        return count;
    }

    int VisibleItems() const {
        int count = 0;
        for (const platform::TextItem& item : machine->display.items) {
            count += item.visible ? 1 : 0;
        }
        return count;
    }

    const platform::TextItem* FindItem(const std::string& text) const {
        for (const platform::TextItem& item : machine->display.items) {
            if (item.visible && item.text == text) {
                return &item;
            }
        }
        return nullptr;
    }

    // The texts the dumps list, as "text@x,y" joined by " | ", in the order of the table.
    std::string Seen() const {
        std::string out;
        for (const platform::SeenText& seen : platform::SeenTexts(machine->display)) {
            out += (out.empty() ? "" : " | ") + seen.text + "@" + std::to_string(seen.x) + "," +
                   std::to_string(seen.y);
        }
        return out;
    }

    void ClearScreenMemory() {
        for (auto& row : machine->display.pixels) {
            row.fill(0);
        }
    }

    testing_support::NullHost host;
    std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>();
};

} // namespace graph_tests
