// A fresh virtual PC on the graphics screen per test, with readers of the items the graphics
// layer keeps for its text (beyond what a dump lists: their right and bottom edges).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/graph.h"
#include "platform/machine.h"
#include "platform/seen_text.h"
#include "support/virtual_pc.h"

namespace graph_tests {

class GraphTest : public testing::Test {
protected:
    void SetUp() override { pc.EnterGraphics(); }

    int Pixel(int x, int y) const { return pc.Pixel(x, y); }

    // Pixels of colour in the screen rectangle (inclusive).
    int Count(int colour, int left = 0, int top = 0, int right = platform::GraphWidth - 1,
              int bottom = platform::GraphHeight - 1) const {
        return pc.CountPixels(colour, left, top, right, bottom);
    }

    // Pixels that are not 0 outside the screen rectangle (inclusive).
    int CountOutside(int left, int top, int right, int bottom) const {
        return pc.CountOutside(left, top, right, bottom);
    }

    int VisibleItems() const {
        int count = 0;
        for (const platform::TextItem& item : pc.Display().items) {
            count += item.visible ? 1 : 0;
        }
        return count;
    }

    const platform::TextItem* FindItem(const std::string& text) const {
        for (const platform::TextItem& item : pc.Display().items) {
            if (item.visible && item.text == text) {
                return &item;
            }
        }
        return nullptr;
    }

    // The texts the dumps list, as "text@x,y" joined by " | ", in the order of the table.
    std::string Seen() const {
        std::string out;
        for (const platform::SeenText& seen : platform::SeenTexts(pc.Display())) {
            out += (out.empty() ? "" : " | ") + seen.text + "@" + std::to_string(seen.x) + "," +
                   std::to_string(seen.y);
        }
        return out;
    }

    void ClearScreenMemory() { pc.FillPixels(0); }

    testing_support::VirtualPc pc;
};

} // namespace graph_tests
