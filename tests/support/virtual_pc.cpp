#include "support/virtual_pc.h"

#include <gtest/gtest.h>

#include "frontends/headless/dump.h"

namespace testing_support {

VirtualPc::VirtualPc(std::string_view script) : machine_(std::make_unique<platform::Machine>()) {
    frontends::headless::ParsedScript parsed = frontends::headless::ParseScript(script);
    EXPECT_EQ(parsed.error, "") << "in script: " << script;
    host_ = std::make_unique<frontends::headless::ScriptHost>(std::move(parsed.items));
    host_->Watch(machine_->display);
    platform::Attach(*machine_, *host_);
}

VirtualPc::~VirtualPc() = default;

char VirtualPc::CharAt(int col, int row) const {
    return static_cast<char>(machine_->display.text[row - 1][col - 1].ch);
}

int VirtualPc::AttrAt(int col, int row) const {
    return machine_->display.text[row - 1][col - 1].attr;
}

std::string VirtualPc::TextAt(int col, int row, int count) const {
    std::string text;
    for (int i = 0; i < count && col - 1 + i < platform::TextCols; ++i) {
        text += CharAt(col + i, row);
    }
    return text;
}

std::string VirtualPc::GraphicsText() const {
    const std::string dump = frontends::headless::TextDump(machine_->display, 0);
    const std::size_t start = dump.find("--- graphics text\n");
    return start == std::string::npos ? std::string() : dump.substr(start + 18);
}

} // namespace testing_support
