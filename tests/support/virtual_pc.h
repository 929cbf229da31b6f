// A fresh virtual PC per test: a machine attached to a script host with the given keys, and
// readers of its screens (the dump of support/dump_reader.h, cells, pixels).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frontends/headless/script_host.h"
#include "platform/machine.h"

namespace testing_support {

class VirtualPc {
public:
    // script: key-script text, e.g. R"("12" <Up>)". Fails the test on a parse error.
    explicit VirtualPc(std::string_view script = {});
    ~VirtualPc();

    platform::Machine& Machine() { return *machine_; }
    frontends::headless::ScriptHost& Host() { return *host_; }
    const platform::Display& Display() const { return machine_->display; }
    std::int64_t NowMs() { return host_->NowMs(); }

    // Switches to the graphics screen as the program's start-up does (VGA, 640 x 480).
    void EnterGraphics();

    // The screen now, as the headless host dumps it.
    std::string Dump();
    // Text screen cells, 1-based as the program writes them.
    char CharAt(int col, int row) const;
    int AttrAt(int col, int row) const;
    // Text of row from col, count cells long.
    std::string TextAt(int col, int row, int count) const;

    int Pixel(int x, int y) const { return machine_->display.pixels[y][x]; }
    // Pixels of colour in the screen rectangle (inclusive), by default the whole screen.
    int CountPixels(int colour, int left = 0, int top = 0, int right = platform::GraphWidth - 1,
                    int bottom = platform::GraphHeight - 1) const;
    // Pixels other than 0 outside the screen rectangle (inclusive).
    int CountOutside(int left, int top, int right, int bottom) const;
    // Sets every pixel to colour, leaving the graphics state alone.
    void FillPixels(int colour);

private:
    std::unique_ptr<platform::Machine> machine_;
    std::unique_ptr<frontends::headless::ScriptHost> host_;
};

} // namespace testing_support
