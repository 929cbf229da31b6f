// The key scripts the web leg replays on both hosts, here through the desktop's headless host:
// that their stops show the screens the scripts say they visit.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/headless_run.h"

namespace {
using testing_support::CellsAt;
using testing_support::RowFrom;

// A file that cannot be opened gives an empty string, not an error, so the caller has to check for
// one.
std::string ReadScenario(const std::string& name) {
    std::ifstream file(std::string(WEB_SCENARIO_DIR) + "/" + name + ".keys");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(WebScenarios, SeriesStopsAtTheEndOfEachOfTheFour) {
    const std::string script = ReadScenario("series");
    ASSERT_NE(script, "");
    const auto run = testing_support::RunHeadless(script);
    ASSERT_EQ(run.status, 0) << run.stderrText;
    struct Stop {
        const char* name;
        const char* title;
        const char* reduction; // the start of the calculation's first line
    };
    // Spaces count in these strings, as they are compared cell by cell with the screen. The two
    // Exp stops share a title, so only the reduction tells them apart.
    const Stop stops[] = {
        {"ln-end", "N A T U R A L   L O G A R I T H M", "Ln(Z) = Ln(0.75"},
        {"exp-end", "E X P O N E N T I A L", "Exp(Z) = Exp(  -3 +"},
        {"exp-subnormal", "E X P O N E N T I A L", "Exp(Z) = Exp( -89 +"},
        {"sin-end", "S I N E", "Sin(Z) = Sin( 0.169"},
        {"cos-end", "C O S I N E", "Cos(Z) = Cos( 0.61"},
    };
    for (const Stop& stop : stops) {
        const std::string dump = run.Dump(stop.name);
        // A stop without a dump ends the whole test here, while the mismatches below are reported
        // and the loop goes on.
        ASSERT_NE(dump, "") << stop.name;
        const std::string title(stop.title);
        // Centres the title on 80 columns, dropping the half: "S I N E" has 7 characters, so (80 -
        // 7) / 2 gives 36.
        const int titleCol = (80 - static_cast<int>(title.size())) / 2;
        EXPECT_EQ(CellsAt(dump, titleCol, 3, static_cast<int>(title.size())), title) << stop.name;
        const std::string reduction(stop.reduction);
        // Reads only as many cells as the prefix has, so later digits may differ.
        EXPECT_EQ(CellsAt(dump, 3, 12, static_cast<int>(reduction.size())), reduction) << stop.name;
        EXPECT_EQ(RowFrom(dump, 1, 25), "Press any key to return...") << stop.name;
    }
    // The heading's 41 characters are centred likewise: (80 - 41) / 2 gives 19.
    EXPECT_EQ(CellsAt(run.Dump("back"), 19, 3, 41), "Power Series For Functions Approximations");
}

} // namespace
