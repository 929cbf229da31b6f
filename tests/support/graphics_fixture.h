// The fixture of the tests that draw: a fresh virtual PC per case, on the graphics screen,
// with every module's shared state as at program start and the formula compiled.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "support/module_state.h"
#include "support/virtual_pc.h"

namespace testing_support {

class GraphicsFixture : public ::testing::Test {
protected:
    // A new PC with the keys of script on the graphics screen, the module state reset and
    // formula compiled (none when empty); a formula that does not compile fails the case.
    void Start(std::string_view script = {}, const std::string& formula = {}) {
        ResetModuleState();
        pc_ = std::make_unique<VirtualPc>(script);
        pc_->EnterGraphics();
        if (!formula.empty()) {
            ASSERT_EQ(CompileFormula(formula), 0) << formula;
        }
    }

    // Pixels of colour in the screen rectangle (inclusive), by default the whole screen.
    int Count(int colour, int left = 0, int top = 0, int right = platform::GraphWidth - 1,
              int bottom = platform::GraphHeight - 1) const {
        return pc_->CountPixels(colour, left, top, right, bottom);
    }
    // A screen the script asked for ("screen NAME"); fails the case when it was not taken.
    std::string Screen(const std::string& name) {
        const auto& screens = pc_->Host().Screens();
        const auto found = screens.find(name);
        EXPECT_NE(found, screens.end()) << "no screen " << name;
        return found == screens.end() ? std::string() : found->second;
    }

    std::unique_ptr<VirtualPc> pc_;
};

} // namespace testing_support
