// The typed entry through the console's number input, watched each time the program waits for
// the next key: rejected entries with "invalid data", several numbers on one line, the list of
// accepted values; and the random values.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frontends/capture/dump.h"
#include "frontends/headless/script_host.h"
#include "frontends/session/script.h"
#include "platform/graph.h"
#include "platform/machine.h"
#include "sort_support.h"
#include "support/dump_reader.h"
#include "support/virtual_pc.h"
#include "topics/sorting/input.h"

namespace {
using namespace sorting_tests;
using testing_support::FindItem;
using testing_support::ItemAt;
using testing_support::ItemAtCell;
namespace headless = frontends::headless;
namespace session = frontends::session;
namespace sorting = topics::sorting;

// What the screen shows while the program waits for a key.
struct Frame {
    int invalidPx = 0; // red pixels of "invalid " at cell (6, 6)
    int dataPx = 0;    // red pixels of "data" after it
    std::string dump;
};

// A script host that looks at the screen before every blocking key read.
class WatchingHost : public headless::ScriptHost {
public:
    WatchingHost(session::ScriptItems items, const platform::Display& display)
        : ScriptHost(std::move(items)), display_(display) {}
    bool WaitKey(platform::KeyStroke& key, int timeoutMs) override {
        frames.push_back(Look());
        return ScriptHost::WaitKey(key, timeoutMs);
    }
    std::vector<Frame> frames;

private:
    int RedPixels(int left, int right) const {
        int count = 0;
        for (int y = 6 * 19; y < 6 * 19 + 8; ++y) {
            for (int x = left; x <= right; ++x) {
                count += display_.pixels[y][x] == 4;
            }
        }
        return count;
    }
    Frame Look() const {
        return {RedPixels(48, 111), RedPixels(112, 143), frontends::capture::TextDump(display_, 0)};
    }
    const platform::Display& display_;
};

struct EntryRun {
    Values values{};
    std::vector<Frame> frames; // frames[k]: before the first key of entries[k]
    std::uint64_t scrolledLines = 0;
};

// Types each entry as one line and runs the entry until sixteen values are in.
EntryRun Enter(const std::vector<std::string>& entries) {
    std::string script;
    std::vector<int> firstKey;
    int keys = 0;
    for (const std::string& entry : entries) {
        firstKey.push_back(keys);
        script += Typed(entry) + "<Enter> ";
        keys += static_cast<int>(entry.size()) + 1;
    }
    session::ParsedScript parsed = session::ParseScript(script);
    EXPECT_EQ(parsed.error, "");
    auto machine = std::make_unique<platform::Machine>();
    WatchingHost host(std::move(parsed.items), machine->display);
    host.Watch(machine->display);
    platform::Attach(*machine, host);
    int driver = platform::graph::Detect;
    int mode = 0;
    platform::graph::Initialise(driver, mode, "");
    sorting::SortSession session;
    sorting::EnterSortValues(session);
    EntryRun run;
    for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
        run.values[slot - 1] = session.values.slots[slot];
    }
    for (const int key : firstKey) {
        run.frames.push_back(key < static_cast<int>(host.frames.size()) ? host.frames[key]
                                                                        : Frame{});
    }
    run.scrolledLines = machine->overruns.scrolledLines;
    return run;
}

TEST(SortEntry, RejectedEntriesLeaveTheCountAndShowInvalidData) {
    const std::vector<std::string> entries = {
        "0",  "41",    "-3", "x",  "99999", std::string(100, '1'),
        "40", "1 2 3", "4",  "5",  "6",     "7",
        "8",  "9",     "10", "11", "12",    "13",
        "14", "15"};
    const EntryRun run = Enter(entries);
    const Values expected = {40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(run.values, expected);

    EXPECT_EQ(run.frames[0].invalidPx, 0);
    EXPECT_TRUE(FindItem(run.frames[0].dump, "PLEASE ENTER 16 INTEGERS FROM 1 TO 40"));
    for (int k = 1; k <= 6; ++k) {
        // The strip cleared before each read keeps "invalid " and removes "data".
        EXPECT_GT(run.frames[k].invalidPx, 0) << entries[k - 1];
        EXPECT_EQ(run.frames[k].dataPx, 0) << entries[k - 1];
        EXPECT_FALSE(ItemAt(run.frames[k].dump, 24, 7 * 19)) << "nothing accepted yet";
    }
    // 40 accepted: listed on row 7, the rest of the message gone.
    const Frame& after40 = run.frames[7];
    EXPECT_EQ(after40.invalidPx, 0);
    ASSERT_TRUE(ItemAt(after40.dump, 24, 7 * 19));
    EXPECT_EQ(ItemAt(after40.dump, 24, 7 * 19)->text, "40");
    EXPECT_EQ(ItemAt(after40.dump, 24, 7 * 19)->colour, 5);
    // One line of three numbers fills three slots before the next key is read.
    const Frame& after123 = run.frames[8];
    for (int slot = 2; slot <= 4; ++slot) {
        const auto item = ItemAt(after123.dump, 24, (slot + 6) * 19);
        ASSERT_TRUE(item) << slot;
        EXPECT_EQ(item->text, std::to_string(slot - 1));
    }
}

TEST(SortEntry, ManyRejectedLinesNeverScrollTheScreen) {
    // More lines than the screen has rows, rejected ones and empty ones: the echo of each
    // stays on the top row.
    std::vector<std::string> entries(30, "x");
    entries.insert(entries.end(), 30, "");
    entries.push_back(std::string(100, '7'));
    for (int value = 1; value <= 16; ++value) {
        entries.push_back(std::to_string(value));
    }
    const EntryRun run = Enter(entries);
    EXPECT_EQ(run.values[15], 16);
    EXPECT_EQ(run.scrolledLines, 0u);
    const std::string& last = run.frames.back().dump;
    EXPECT_TRUE(FindItem(last, "PLEASE ENTER 16 INTEGERS FROM 1 TO 40")) << last;
    for (int slot = 1; slot <= 15; ++slot) {
        EXPECT_EQ(testing_support::TextOf(ItemAt(last, 24, (slot + 6) * 19)), std::to_string(slot));
    }
    for (const Frame& frame : run.frames) {
        for (const auto& item : testing_support::GraphicsItems(frame.dump)) {
            EXPECT_TRUE(item.font != "bios" || item.y == 0) << item;
        }
    }
}

// The console's echo on the top row of the graphics screen, one character per 8-pixel cell,
// without the blanks at its end.
std::string TopRowEcho(const std::string& dump) {
    std::string row(80, ' ');
    for (const auto& item : testing_support::GraphicsItems(dump)) {
        if (item.font == "bios" && item.y == 0) {
            row.replace(static_cast<std::size_t>(item.x / 8), item.text.size(), item.text);
        }
    }
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(SortEntry, AKeyTheLineCannotKeepBeepsAndTheEchoStaysWhole) {
    constexpr int BeepHz = 430;
    // 1 to 15 four blanks apart fill 77 columns; the blanks and the 16 after them run past the
    // 79 a line holds, where the echo would wrap and clear the row.
    std::string spaced = "1";
    for (int value = 2; value <= 15; ++value) {
        spaced += "    " + std::to_string(value);
    }
    struct Case {
        std::string keys; // of the first line, before its Enter
        std::string echo; // what the top row shows before that Enter
        int beeps;
        int firstValue;
    };
    const Case cases[] = {
        {Typed(spaced + "    16"), spaced, 4, 1},
        {"\"1\" <Tab> \"2\" ", "12", 1, 12}, // the tab is not a blank: the student hears why
        {"\"3\" <Left> \"4\" <F1> ", "34", 2, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // After the first line, the values 1 to 16 one per line fill whatever slots are left.
        std::string script = c.keys + "screen typed <Enter> ";
        for (int value = 1; value <= 16; ++value) {
            script += '"'; // appended piece by piece: GCC 12 -O3 warns of "\"" + std::string
            script += std::to_string(value);
            script += "\" <Enter> ";
        }
        testing_support::VirtualPc pc(script);
        pc.EnterGraphics();
        sorting::SortSession session;
        sorting::EnterSortValues(session);
        ASSERT_TRUE(pc.Host().Screens().count("typed"));
        EXPECT_EQ(TopRowEcho(pc.Host().Screens().at("typed")), c.echo);
        EXPECT_EQ(pc.Host().Tones(), std::vector<int>(c.beeps, BeepHz));
        EXPECT_EQ(session.values.slots[1], c.firstValue);
    }
}

TEST(SortEntry, RandomValuesRunFromOneTo39) {
    std::set<int> seen;
    for (int seed = 1; seed <= 100; ++seed) {
        testing_support::VirtualPc pc;
        pc.Host().SetSeed(seed);
        sorting::SortSession session;
        sorting::RandomSortValues(session);
        for (int slot = 1; slot <= sorting::SlotCount; ++slot) {
            seen.insert(session.values.slots[slot]);
        }
    }
    EXPECT_EQ(seen.size(), 39u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 39);
}

} // namespace
