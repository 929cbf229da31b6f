// A fresh virtual PC per test: a machine attached to a script host with the given keys.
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

    // Text screen cells, 1-based as the program writes them.
    char CharAt(int col, int row) const;
    int AttrAt(int col, int row) const;
    // Text of row from col, count cells long.
    std::string TextAt(int col, int row, int count) const;
    int Pixel(int x, int y) const { return machine_->display.pixels[y][x]; }
    // The visible graphics text items, as the headless dump lists them.
    std::string GraphicsText() const;

private:
    std::unique_ptr<platform::Machine> machine_;
    std::unique_ptr<frontends::headless::ScriptHost> host_;
};

} // namespace testing_support
