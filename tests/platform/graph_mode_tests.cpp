// Initialisation, the host's simulated failures, mode switches and status codes.
#include <set>
#include <string>
#include <vector>

#include "graph_fixture.h"
#include "support/null_host.h"

namespace graph_tests {
namespace {

namespace g = platform::graph;

// Reports the scripted statuses for attempts 1, 2, ... and 0 after them.
class FailingHost : public testing_support::NullHost {
public:
    // statuses_[0] belongs to attempt 1, so the list is written in the order in which the attempts
    // are made.
    explicit FailingHost(std::vector<int> statuses) : statuses_(std::move(statuses)) {}
    int GraphicsInitStatus(int attempt) override {
        attempts.push_back(attempt);
        // Attempts count from 1 and the list from 0, hence the - 1. With three statuses, attempt 3
        // reads index 2 and attempt 4 is past the end, so it gets 0, which lets Initialise
        // succeed.
        return attempt <= static_cast<int>(statuses_.size()) ? statuses_[attempt - 1] : 0;
    }
    // Every attempt number the host was asked about, in order, so a test can see that none was
    // skipped or repeated.
    std::vector<int> attempts;

private:
    std::vector<int> statuses_;
};

// Each setting is first moved away from the value expected later, so a check can't pass merely
// because nothing had touched that setting.
TEST_F(GraphTest, InitialiseDetectsVgaAndResetsTheDrawingState) {
    g::SetColour(3);
    g::SetViewport(10, 10, 20, 20, false);
    g::SetLineStyle(platform::LineStyle::Dashed);
    g::SetFill(platform::FillPattern::LightSlashes, 4);
    g::SetBackColour(1);
    g::PutPixel(0, 0, 7);
    // Driver and mode are passed by reference: Detect and 0 go in, and the driver and mode chosen
    // come back in the same variables.
    int driver = g::Detect;
    int mode = 0;
    g::Initialise(driver, mode, "C:\\DRIVERS");
    EXPECT_EQ(driver, g::DriverVga);
    EXPECT_EQ(mode, g::ModeVgaHigh);
    EXPECT_EQ(g::Result(), g::Ok);
    EXPECT_EQ(g::GetMode(), g::ModeVgaHigh);
    EXPECT_EQ(g::MaxX(), 639);
    EXPECT_EQ(g::MaxY(), 479);
    EXPECT_EQ(g::MaxColour(), 15);
    EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Graphics);
    // Every pixel has to be 0 again, including the one at 0,0 that was set to 7 above.
    EXPECT_EQ(Count(0), platform::GraphWidth * platform::GraphHeight);
    EXPECT_EQ(pc.Machine().display.backColour, 0);
    EXPECT_EQ(g::Colour(), 15);
    const platform::GraphState& state = pc.Machine().graph;
    // The viewport set above had clipping off and its corner at 10,10. Initialise brings back the
    // full screen with clipping on.
    EXPECT_TRUE(state.clip);
    EXPECT_EQ(state.vpLeft, 0);
    EXPECT_EQ(state.vpBottom, 479);
    EXPECT_EQ(state.lineStyle, platform::LineStyle::Solid);
    EXPECT_EQ(state.fill, platform::FillPattern::Solid);
    EXPECT_EQ(state.fillColour, 15);
    EXPECT_EQ(state.textSize, 1);
}

// Each case builds its own host and machine instead of using the fixture, because the host's
// answers must be scripted before the first Initialise.
TEST(GraphInitialise, HostStatusFailsTheAttemptAndChangesNothingElse) {
    struct Case {
        std::vector<int> statuses;
        int failures;
    };
    // The last case fails three times with two different statuses, which shows that each attempt
    // reports its own status and not the first one again.
    const Case cases[] = {
        {{g::DriverNotFound}, 1},
        {{g::NotDetected}, 1},
        {{g::DriverNotFound, g::DriverNotFound, g::NoMemory}, 3},
    };
    for (const Case& c : cases) {
        FailingHost host(c.statuses);
        auto machine = std::make_unique<platform::Machine>();
        // The g:: calls take no machine argument. They act on the attached one, so this has to
        // come before Initialise.
        platform::Attach(*machine, host);
        // A mark in text memory: if a failed attempt switched modes or cleared the screen, the Q
        // would be lost.
        machine->display.text[3][4].ch = 'Q';
        for (int attempt = 1; attempt <= c.failures; ++attempt) {
            // Set afresh for every attempt, because a failed Initialise overwrites driver with the
            // status.
            int driver = g::Detect;
            int mode = 0;
            g::Initialise(driver, mode, "");
            const int expected = c.statuses[static_cast<std::size_t>(attempt - 1)];
            EXPECT_EQ(driver, expected) << "attempt " << attempt;
            EXPECT_EQ(mode, 0);
            EXPECT_EQ(g::Result(), expected);
            // Reading the status also clears it, so the second call in a row gives Ok. Code that
            // needs the value twice must store it.
            EXPECT_EQ(g::Result(), g::Ok) << "Result resets the status";
            EXPECT_EQ(machine->display.mode, platform::Mode::Text);
            EXPECT_EQ(machine->display.text[3][4].ch, 'Q');
            EXPECT_FALSE(machine->graph.initialised);
        }
        int driver = g::Detect;
        int mode = 0;
        g::Initialise(driver, mode, "");
        EXPECT_EQ(driver, g::DriverVga);
        EXPECT_EQ(machine->display.mode, platform::Mode::Graphics);
        std::vector<int> expectedAttempts;
        // One entry for each failure and one for the success: three failures expect 1, 2, 3, 4. A
        // new machine starts again at 1.
        for (int attempt = 1; attempt <= c.failures + 1; ++attempt) {
            expectedAttempts.push_back(attempt);
        }
        EXPECT_EQ(host.attempts, expectedAttempts);
    }
}

TEST_F(GraphTest, EachModeSwitchClearsTheScreenItEnters) {
    g::DrawLine(0, 0, 100, 0);
    g::DrawText(10, 10, "X");
    // Written to text memory while graphics are showing, so that the switch to text has something
    // to clear.
    pc.Machine().display.text[0][0] = platform::TextCell{'A', 0x1E};

    g::RestoreTextMode();
    EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Text);
    EXPECT_EQ(pc.Machine().display.text[0][0].ch, ' ');
    // A cleared cell is a blank with attribute 0x07, light grey on black, not a zero byte.
    EXPECT_EQ(pc.Machine().display.text[0][0].attr, 0x07);
    EXPECT_EQ(VisibleItems(), 0);
    EXPECT_EQ(g::GetMode(), g::ModeVgaHigh) << "the layer stays initialised";
    pc.Machine().display.text[0][0] = platform::TextCell{'B', 0x1E};
    // Clearing belongs to the change of mode, not to the call. A second call in text mode must
    // leave the B alone.
    g::RestoreTextMode();
    EXPECT_EQ(pc.Machine().display.text[0][0].ch, 'B') << "already in text mode: nothing happens";

    g::SetViewport(5, 5, 50, 50, true);
    g::SetColour(4);
    // Coming back to graphics also resets the drawing state: the viewport corner at 5,5 and colour
    // 4 set just before are both lost.
    g::SetMode(g::ModeVgaHigh);
    EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Graphics);
    EXPECT_EQ(Count(0), platform::GraphWidth * platform::GraphHeight);
    EXPECT_EQ(pc.Machine().graph.vpLeft, 0);
    EXPECT_EQ(g::Colour(), 15);
}

TEST_F(GraphTest, RejectedRequestsReportAStatusAndKeepTheState) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*call)();
        int status;
    };
    // The screen ends at x 639, so a right edge of 640 is one pixel too far. The inverted viewport
    // has its left edge 50 beyond its right edge 10.
    const Case cases[] = {
        {"unknown mode", [] { g::SetMode(7); }, g::InvalidMode},
        {"viewport off screen", [] { g::SetViewport(0, 0, 640, 100, true); }, g::GraphicsError},
        {"viewport inverted", [] { g::SetViewport(50, 0, 10, 100, true); }, g::GraphicsError},
        {"thickness 2", [] { g::SetLineStyle(platform::LineStyle::Dotted, 2); }, g::GraphicsError},
        {"bios font", [] { g::SetTextFont(platform::TextFont::Bios, 1); }, g::InvalidFont},
    };
    for (const Case& c : cases) {
        // These values are valid but differ from what the rejected calls ask for, so a request
        // that was partly applied would show in the checks below.
        g::SetViewport(1, 2, 300, 200, true);
        g::SetLineStyle(platform::LineStyle::Solid, 1);
        g::SetTextFont(platform::TextFont::Default, 1);
        // Empties the status, so that what is read after the call can only come from the call.
        g::Result();
        c.call();
        EXPECT_EQ(g::Result(), c.status) << c.what;
        EXPECT_EQ(pc.Machine().graph.vpLeft, 1) << c.what;
        EXPECT_EQ(pc.Machine().graph.vpRight, 300) << c.what;
        EXPECT_EQ(pc.Machine().graph.thickness, 1) << c.what;
        EXPECT_EQ(pc.Machine().graph.font, platform::TextFont::Default) << c.what;
        EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Graphics) << c.what;
    }
}

TEST_F(GraphTest, ExplicitDriverMustBeVgaInItsMode) {
    int driver = 3;
    int mode = g::ModeVgaHigh;
    g::Initialise(driver, mode, "");
    EXPECT_EQ(driver, g::InvalidDriver);
    // Driver must be set again, since the failed call left InvalidDriver in it.
    driver = g::DriverVga;
    mode = 0;
    g::Initialise(driver, mode, "");
    // A wrong mode is reported through driver too, not through mode. Mode 0 is accepted along with
    // Detect but not with an explicit driver.
    EXPECT_EQ(driver, g::InvalidMode);
    driver = g::DriverVga;
    mode = g::ModeVgaHigh;
    g::Initialise(driver, mode, "");
    EXPECT_EQ(driver, g::DriverVga);
}

TEST(GraphStatus, EveryStatusHasItsOwnText) {
    // The -99 entry checks the text for an unlisted status, which must be neither empty nor equal
    // to one of the others.
    const int statuses[] = {
        g::Ok,       g::NotInitialised, g::NotDetected,   g::DriverNotFound, g::InvalidDriver,
        g::NoMemory, g::InvalidMode,    g::GraphicsError, g::InvalidFont,    -99};
    std::set<std::string> texts;
    for (int status : statuses) {
        const std::string text = g::StatusText(status);
        EXPECT_FALSE(text.empty()) << status;
        texts.insert(text);
    }
    // A set drops duplicates, so two statuses sharing a text would make it smaller than the array.
    EXPECT_EQ(texts.size(), std::size(statuses));
}

TEST_F(GraphTest, CloseLeavesGraphicsForTextAndSetModeThenFails) {
    g::Close();
    EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Text);
    // After RestoreTextMode this same call goes back to graphics. After Close it is refused, and
    // text mode stays.
    g::SetMode(g::ModeVgaHigh);
    EXPECT_EQ(g::Result(), g::NotInitialised);
    EXPECT_EQ(pc.Machine().display.mode, platform::Mode::Text);
}

TEST_F(GraphTest, DrawingMarksTheDisplayChanged) {
    struct Case {
        const char* what;
        void (*call)();
    };
    const Case cases[] = {
        {"pixel", [] { g::PutPixel(1, 1, 3); }},      {"line", [] { g::DrawLine(0, 0, 9, 9); }},
        {"circle", [] { g::DrawCircle(50, 50, 5); }}, {"bar", [] { g::FillBar(0, 0, 9, 9); }},
        {"text", [] { g::DrawText(0, 0, "A"); }},     {"clear", [] { g::ClearViewport(); }},
        {"back colour", [] { g::SetBackColour(2); }},
    };
    for (const Case& c : cases) {
        // Read anew before each call, so each one has to raise the version itself. The amount is
        // left open, as a call may raise it more than once.
        const std::uint64_t before = pc.Machine().display.version;
        c.call();
        EXPECT_GT(pc.Machine().display.version, before) << c.what;
    }
}

} // namespace
} // namespace graph_tests
