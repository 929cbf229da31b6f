// The section entered from the main menu: the welcome screen in the two stroked fonts, the
// option menu, and "0" back to the menu on its own item.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"
#include "support/headless_run.h"

namespace {
using search_scenario::ItemAt;
using testing_support::GraphicsItems;

long TimeOf(const std::string& dump) {
    const std::size_t at = dump.find("time: ");
    return at == std::string::npos ? -1 : std::stol(dump.substr(at + 6));
}

TEST(SearchingSection, WelcomeThenOptionsThenBackToTheMainMenu) {
    const auto run = testing_support::RunHeadless(
        "<Up> <Up> <Enter> screen welcome wait 1000 screen options \"0\" wait 5 screen back");
    EXPECT_EQ(run.status, 0) << run.stderrText;
    const std::string welcome = run.Dump("welcome");
    // Both titles in light green at magnification 3, at cells (29, 5) and (11, 12).
    EXPECT_EQ(welcome.substr(welcome.find("--- graphics text\n") + 18),
              "232 95 10 gothic 3 \"Binary Search\"\n"
              "88 228 10 triplex 3 \"WELCOME TO THE SECTION ON SEARCHING!\"\n");
    EXPECT_TRUE(run.HasPng("welcome"));

    // The welcome stays for a second; the options follow in the default font.
    const std::string options = run.Dump("options");
    EXPECT_EQ(TimeOf(options) - TimeOf(welcome), 1000);
    EXPECT_EQ(GraphicsItems(options).size(), 3u) << options;
    EXPECT_EQ(ItemAt(options, 7, 6).text, "Binary Search = 1");
    EXPECT_EQ(ItemAt(options, 7, 6).font, "default");

    const std::string back = run.Dump("back");
    EXPECT_EQ(back.rfind("mode: text\n", 0), 0u);
    EXPECT_EQ(testing_support::DumpAttr(back, 29, 21), 0x1C) << "item 7 highlighted";
    EXPECT_NE(testing_support::DumpTextRow(back, 25).find(
                  "Technique for searching for an item in a list"),
              std::string::npos);
}

} // namespace
